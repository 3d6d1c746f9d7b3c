// The moon's phases and the seasons in the calendar window: off until the
// person turns them on from the grid's menu, then remembered; each day with
// an event carries its symbol on its local day (zones east and west of
// Greenwich, the Julian calendar), says what and when in its tooltip and
// description ("at about" in the far years), and the copied month lists
// them; the symbols stand apart from the digits and every other mark at
// every scale, out of the cell's bottom-right quarter.
#include "calendar/dayfacts.h"
#include "calendar/form1.h"
#include "calendarcells.h"
#include "doubles.h"
#include "webdouble.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

using SkyMark = rt::TextBox::SkyMark;

// An environment variable set for a scope, as it was afterwards.
class Zone {
public:
    explicit Zone(const QByteArray &tz)
        : m_before(qgetenv("TZ"))
        , m_wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
    }
    ~Zone()
    {
        if (m_wasSet)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
    }
    Zone(const Zone &) = delete;
    Zone &operator=(const Zone &) = delete;

private:
    QByteArray m_before;
    bool m_wasSet;
};

// Menu key on a cell, then the access keys down the submenus.
void press(Form1 &f, const QList<Qt::Key> &keys)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), f.text1[10]->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.text1[10], &event);
    for (Qt::Key key : keys) {
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, key);
    }
    QVERIFY(!QApplication::activePopupWidget());
}

// "5 full" for each cell with a symbol, in the grid's order.
QStringList skyMarks(const Form1 &f)
{
    static const QStringList names{QString(),
                                   QStringLiteral("new"),
                                   QStringLiteral("first"),
                                   QStringLiteral("full"),
                                   QStringLiteral("last"),
                                   QStringLiteral("season")};
    QStringList marks;
    for (int n = 0; n < 42; ++n) {
        if (const SkyMark mark = f.text1[static_cast<std::size_t>(n)]->skyMark(); mark != SkyMark::None)
            marks << QStringLiteral("%1 %2").arg(f.dayIn(n)).arg(names[static_cast<int>(mark)]);
    }
    return marks;
}

} // namespace

class TestSkyMarks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        rt::installStyle();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // Off in a first window; on from the Calendar menu, marked at once and
    // written to the preferences; on in the next window with the same file;
    // off again from the menu.
    void choiceFromTheMenuIsRemembered()
    {
        const Zone zone("UTC");
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("temporia.conf"));
        {
            testing::ProgramDoubles d;
            d.preferences = rt::Preferences(file);
            Form1 &f = testing::shownCalendar();
            f.showMonth(2026, 6);
            QCOMPARE(skyMarks(f), QStringList());
            press(f, {Qt::Key_L, Qt::Key_M});
            QCOMPARE(skyMarks(f).size(), 4);
            QVERIFY(d.preferences.sky());
        }
        {
            testing::ProgramDoubles d;
            d.preferences = rt::Preferences(file);
            Form1 &f = testing::shownCalendar();
            f.showMonth(2026, 6);
            QCOMPARE(skyMarks(f).size(), 4);
            press(f, {Qt::Key_L, Qt::Key_M});
            QCOMPARE(skyMarks(f), QStringList());
            QVERIFY(!rt::Preferences(file).sky());
        }
    }

    // Each event on its local day: the full moon of 4 December 2025 at 23:14
    // UT on the 5th in Berlin and on the 4th in New York; a day with two
    // events shows the first (21 June 2026: the solstice, then the first
    // quarter); the Julian calendar's days are the same days, 13 dates earlier.
    void marksTheLocalDays_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << QStringLiteral("temporia") << 2025 << 12
                                << QStringList{QStringLiteral("5 full"), QStringLiteral("11 last"),
                                               QStringLiteral("20 new"), QStringLiteral("21 season"),
                                               QStringLiteral("27 first")};
        QTest::newRow("New York") << QByteArray("America/New_York") << QStringLiteral("temporia") << 2025 << 12
                                  << QStringList{QStringLiteral("4 full"), QStringLiteral("11 last"),
                                                 QStringLiteral("19 new"), QStringLiteral("21 season"),
                                                 QStringLiteral("27 first")};
        QTest::newRow("two on a day") << QByteArray("UTC") << QStringLiteral("temporia") << 2026 << 6
                                      << QStringList{QStringLiteral("8 last"), QStringLiteral("15 new"),
                                                     QStringLiteral("21 season"), QStringLiteral("29 full")};
        QTest::newRow("Julian") << QByteArray("UTC") << QStringLiteral("julian") << 2025 << 11
                                << QStringList{QStringLiteral("7 new"), QStringLiteral("15 first"),
                                               QStringLiteral("21 full"), QStringLiteral("28 last")};
    }
    void marksTheLocalDays()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, calendar);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QStringList, marks);
        const Zone zone(tz);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.chooseCalendar(calendar);
        f.showSky(true);
        f.showMonth(year, month);
        QCOMPARE(skyMarks(f), marks);
    }

    // What and when, in the cell's tooltip and description and in the copied
    // month: every event of the day, the time approximate in the far years.
    void saysWhatAndWhen_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("full moon") << 2025 << 12 << 5 << QStringList{QStringLiteral("Full moon at 00:14")};
        QTest::newRow("solstice and quarter")
            << 2026 << 6 << 21
            << QStringList{QStringLiteral("June solstice at 10:25, summer begins in the northern hemisphere"),
                           QStringLiteral("First quarter at 23:55")};
        QTest::newRow("far year") << 500 << 3 << 20
                                  << QStringList{QStringLiteral(
                                         "March equinox at about 20:17, spring begins in the northern hemisphere")};
    }
    void saysWhatAndWhen()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QStringList, said);
        const Zone zone("Europe/Berlin");
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.showSky(true);
        f.showMonth(year, month);
        const int n = f.cellOf(day);
        rt::TextBox *cell = f.text1[static_cast<std::size_t>(n)];
        DayFacts facts(f);
        const QString text = facts.cellText(n);
        cell->setFocus();
        QApplication::processEvents();
        QTest::keySequence(cell, QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        for (const QString &words : said) {
            QVERIFY2(text.contains(words), qPrintable(text));
            QVERIFY2(cell->accessibleDescription().contains(words), qPrintable(cell->accessibleDescription()));
            QVERIFY2(copied.contains(QStringLiteral("%1  %2").arg(day, 2).arg(words)), qPrintable(copied));
        }
    }

    // Each symbol clear of the digits, today's bar, the chosen frame, the
    // focus ring, the holiday's triangle and the own day's dot at every
    // scale, beside the triangle and as large as the room above a two-digit
    // number lets it be, out of the bottom-right quarter where a second
    // calendar's number goes; the five symbols unlike each other.
    void symbolsStandApart_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void symbolsStandApart()
    {
        QFETCH(qreal, scale);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        rt::TextBox *cell = f.text1[13];
        auto drawn = [&](bool others, SkyMark mark, const QString &text) {
            cell->setText(text);
            cell->setMarked(others);
            cell->setChosen(others);
            (others ? static_cast<QWidget *>(cell) : f.go)->setFocus();
            cell->setHoliday(others);
            cell->setOwnDay(others);
            cell->setSkyMark(mark);
            QImage image((QSizeF(cell->size()) * scale).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            cell->render(&image);
            return image;
        };
        const QImage plain = drawn(false, SkyMark::None, QString());
        const QImage others = drawn(true, SkyMark::None, QString());
        const QImage digits = drawn(true, SkyMark::None, QStringLiteral("28"));
        auto differs = [](const QImage &a, const QImage &b, QPoint at) {
            at.setX(std::clamp(at.x(), 0, a.width() - 1));
            at.setY(std::clamp(at.y(), 0, a.height() - 1));
            return a.pixel(at) != b.pixel(at);
        };
        QList<QImage> symbols;
        for (const SkyMark mark :
             {SkyMark::NewMoon, SkyMark::FirstQuarter, SkyMark::FullMoon, SkyMark::LastQuarter, SkyMark::Season}) {
            const QImage image = drawn(true, mark, QString());
            int pixels = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (!differs(image, others, {x, y}))
                        continue;
                    ++pixels;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QPoint at(x + dx, y + dy);
                            if (differs(others, plain, at) || differs(digits, others, at))
                                QFAIL(qPrintable(QStringLiteral("symbol %1 touches a mark or the digits at (%2, %3)")
                                                     .arg(static_cast<int>(mark))
                                                     .arg(at.x())
                                                     .arg(at.y())));
                        }
                    }
                }
            }
            QVERIFY(pixels > 0);
            for (const QImage &before : symbols)
                QVERIFY2(before != image, "two symbols look alike");
            symbols << image;
        }
        // Square, beside the triangle in its row, no larger than it and
        // large enough to tell apart.
        const QRect sky = cell->skyMarkRect();
        const QRect triangle = cell->holidayMarkRect();
        QCOMPARE(sky.width(), sky.height());
        QCOMPARE(sky.top(), triangle.top());
        QCOMPARE(sky.right() + 3, triangle.left());
        QVERIFY2(sky.width() >= 4 && sky.width() <= triangle.width(), qPrintable(QString::number(sky.width())));
        QVERIFY(!sky.intersects(QRect(cell->width() / 2, cell->height() / 2, cell->width(), cell->height())));
    }
};

QTEST_MAIN(TestSkyMarks)
#include "tst_skymarks.moc"

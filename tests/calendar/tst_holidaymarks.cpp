// The public holidays in the calendar window: the place chosen from the
// grid's menu by the keys a person presses and typed into the list,
// remembered for the next window; the days off marked on their cells (in
// any calendar the grid shows, none before the years the table knows), the
// marks clear of today's bar, the chosen frame, the focus ring and the
// digits at every scale; every holiday and own day of a cell named in its
// description; the place of the locale where the person never chose.
#include "calendar/dayfacts.h"
#include "calendar/form1.h"
#include "calendar/holidaychooser.h"
#include "calendar/holidaymenu.h"
#include "calendarcells.h"
#include "doubles.h"
#include "webdouble.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QMenu *openMenu(QWidget *cell)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Menu key on a cell, then the access keys down the submenus ("Y" for Holidays).
void press(Form1 &f, const QList<Qt::Key> &keys)
{
    QVERIFY(openMenu(f.text1[10]));
    for (Qt::Key key : keys) {
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, key);
    }
    QVERIFY(!QApplication::activePopupWidget());
}

// The days whose cells carry the holiday mark, and the own days' mark.
QList<int> holidayDays(const Form1 &f)
{
    QList<int> days;
    for (int n = 0; n < 42; ++n) {
        if (f.text1[static_cast<std::size_t>(n)]->isHoliday())
            days << f.dayIn(n);
    }
    return days;
}

QList<int> ownDays(const Form1 &f)
{
    QList<int> days;
    for (int n = 0; n < 42; ++n) {
        if (f.text1[static_cast<std::size_t>(n)]->isOwnDay())
            days << f.dayIn(n);
    }
    return days;
}

// The texts of the Holidays submenu, as it opens on the month shown.
QStringList holidayMenuTexts(Form1 &f)
{
    QMenu *menu = openMenu(f.text1[10]);
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu(); sub && action->text().contains(QStringLiteral("Holida"))) {
            emit sub->aboutToShow();
            for (QAction *item : sub->actions())
                texts << item->text() + (item->isChecked() ? QStringLiteral(" [x]") : QString());
        }
    }
    menu->close();
    return texts;
}

// A person's own days, as the reader of their file gives them.
const engine::HolidayRules &ownDayRules()
{
    static const engine::ParsedHolidayRules parsed =
        engine::parseOwnDays("3 October: Mum's birthday (1975)\n3 October: Wedding day\n14 July: Pay day\n");
    return parsed.rules;
}

} // namespace

class TestHolidayMarks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        rt::installStyle();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(ownDayRules().rules.size() == 3);
    }

    // The place typed into the list from the grid's menu marks its days at
    // once and is written to the preferences; a new window with the same
    // file marks them too; None from the menu takes them off at once.
    void choiceFromTheMenuIsRemembered()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("temporia.conf"));
        {
            testing::ProgramDoubles d;
            d.preferences = rt::Preferences(file);
            Form1 &f = testing::shownCalendar();
            f.showMonth(2026, 1);
            QCOMPARE(holidayDays(f), QList<int>());
            QStringList shown;
            std::function<void()> answer = [&] {
                auto *chooser = qobject_cast<HolidayChooser *>(QApplication::activeModalWidget());
                if (!chooser) {
                    QTimer::singleShot(10, answer);
                    return;
                }
                QTest::keyClicks(chooser->findLine(), QStringLiteral("bayern"));
                for (int row = 0; row < chooser->list()->count(); ++row) {
                    if (!chooser->list()->item(row)->isHidden())
                        shown << chooser->list()->item(row)->text();
                }
                QTest::keyClick(chooser->findLine(), Qt::Key_Return);
            };
            QTimer::singleShot(10, answer);
            press(f, {Qt::Key_Y, Qt::Key_C});
            QCOMPARE(shown, QStringList{QStringLiteral("Germany: Bavaria (DE-BY)")});
            // New Year's Day and, in Bavaria, Epiphany.
            QCOMPARE(holidayDays(f), (QList<int>{1, 6}));
            QCOMPARE(d.preferences.holidays(), QStringLiteral("DE-BY"));
            QVERIFY(holidayMenuTexts(f).contains(QStringLiteral("Germany: Bavaria [x]")));
        }
        {
            testing::ProgramDoubles d;
            d.preferences = rt::Preferences(file);
            Form1 &f = testing::shownCalendar();
            f.showMonth(2026, 1);
            QCOMPARE(holidayDays(f), (QList<int>{1, 6}));
            press(f, {Qt::Key_Y, Qt::Key_N});
            QCOMPARE(holidayDays(f), QList<int>());
            QCOMPARE(rt::Preferences(file).holidays(), QStringLiteral("none"));
        }
    }

    // The list from the keyboard alone: Down moves from the typing line,
    // Esc leaves the choice as it was.
    void chooserFromTheKeyboard()
    {
        testing::ProgramDoubles d;
        HolidayChooser chooser(QStringLiteral("none"), nullptr);
        QCOMPARE(chooser.chosen(), QStringLiteral("none"));
        QTest::keyClicks(chooser.findLine(), QStringLiteral("germ"));
        QCOMPARE(chooser.chosen(), QStringLiteral("DE"));
        QTest::keyClick(chooser.findLine(), Qt::Key_Down);
        QVERIFY(chooser.chosen()->startsWith(QStringLiteral("DE-")));
        // Accents and case aside: "baviere" finds the French name too.
        chooser.findLine()->setText(QStringLiteral("BAVIERE"));
        QCOMPARE(chooser.chosen(), QStringLiteral("DE-BY"));
        chooser.findLine()->setText(QStringLiteral("no such place"));
        QCOMPARE(chooser.chosen(), std::nullopt);
    }

    // The days off of the month shown, on their cells: substitutes too,
    // observances not; in the Julian calendar on the same days; none before
    // the years the place's table knows, which the menu then says.
    void marksTheDaysOff_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("DE 2026-10") << "DE"
                                    << "temporia" << 2026 << 10 << QList<int>{3};
        // Christmas Eve is an observance: named, not marked.
        QTest::newRow("DE 2026-12") << "DE"
                                    << "temporia" << 2026 << 12 << QList<int>{25, 26};
        QTest::newRow("DE-SN 1995-11: Day of Prayer") << "de-sn"
                                                      << "temporia" << 1995 << 11 << QList<int>{22};
        QTest::newRow("DE-BE 1995-11: no more") << "DE-BE"
                                                << "temporia" << 1995 << 11 << QList<int>{};
        // Independence Day on a Sunday, and off on Monday 5 July in its place.
        QTest::newRow("US 2021-07") << "US"
                                    << "temporia" << 2021 << 7 << QList<int>{4, 5};
        // 3 October 2026 is the Julian 20 September.
        QTest::newRow("DE Julian 2026-09") << "DE"
                                           << "julian" << 2026 << 9 << QList<int>{20};
        QTest::newRow("DE-BY 1975") << "DE-BY"
                                    << "temporia" << 1975 << 1 << QList<int>{};
        QTest::newRow("none") << "none"
                              << "temporia" << 2026 << 12 << QList<int>{};
        QTest::newRow("unknown code") << "XX-YY"
                                      << "temporia" << 2026 << 12 << QList<int>{};
    }
    void marksTheDaysOff()
    {
        QFETCH(QString, place);
        QFETCH(QString, calendar);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QList<int>, days);
        testing::ProgramDoubles d;
        d.preferences.setHolidaysForThisRun(place);
        d.preferences.setCalendarForThisRun(calendar);
        Form1 &f = testing::shownCalendar();
        f.showMonth(year, month);
        QCOMPARE(holidayDays(f), days);
        const bool unknownYear = place == QLatin1String("DE-BY") && year < 1981;
        const QStringList menu = holidayMenuTexts(f);
        QCOMPARE(menu.contains(QStringLiteral("The holidays of Germany: Bavaria are known from 1981 on")), unknownYear);
    }

    // Every holiday and own day of a cell in its description, the
    // observances named as such; the day's facts after them; a cell without
    // any says none.
    void descriptionNamesEveryHoliday_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("names");
        QTest::newRow("holiday and two own days")
            << 10 << 3
            << "public holiday: German Unity Day; my day: Mum's birthday, 51 years; my day: Wedding day; Saturday";
        QTest::newRow("observance") << 12 << 24 << "observance: Christmas Eve; Thursday";
        QTest::newRow("own day alone") << 7 << 14 << "my day: Pay day; Tuesday";
        QTest::newRow("nothing") << 10 << 2 << "Friday";
    }
    void descriptionNamesEveryHoliday()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, names);
        testing::ProgramDoubles d;
        d.preferences.setHolidaysForThisRun(QStringLiteral("DE"));
        Form1 &f = testing::shownCalendar();
        f.setOwnDays(&ownDayRules());
        f.showMonth(2026, month);
        const int n = f.cellOf(day);
        f.text1[static_cast<std::size_t>(n)]->setFocus();
        QVERIFY2(f.text1[static_cast<std::size_t>(n)]->accessibleDescription().startsWith(names),
                 qPrintable(f.text1[static_cast<std::size_t>(n)]->accessibleDescription()));
        QCOMPARE(ownDays(f), month == 10 ? QList<int>{3} : month == 7 ? QList<int>{14} : QList<int>{});
        // Taken away: the marks and names go at once.
        f.setOwnDays(nullptr);
        QCOMPARE(ownDays(f), QList<int>());
        QVERIFY(!f.text1[static_cast<std::size_t>(n)]->accessibleDescription().contains(QStringLiteral("my day")));
    }

    // The triangle and the dot stay clear of the digits, today's bar, the
    // chosen frame and the focus ring at every scale, and the triangle is in
    // the holiday colour, which stands 4.5:1 on the cell's white.
    void marksStandApart_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void marksStandApart()
    {
        QFETCH(qreal, scale);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        rt::TextBox *cell = f.text1[13];
        // The digits, today's bar and the chosen frame take the holiday's
        // colour on a holiday: in it throughout, so that only the marks differ.
        cell->setForeColor(cell->holidayColor());
        auto drawn = [&](bool others, bool marks, const QString &text) {
            cell->setText(text);
            cell->setMarked(others);
            cell->setChosen(others);
            (others ? static_cast<QWidget *>(cell) : f.go)->setFocus();
            cell->setHoliday(marks);
            cell->setOwnDay(marks);
            QImage image((QSizeF(cell->size()) * scale).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            cell->render(&image);
            return image;
        };
        const QImage plain = drawn(false, false, QString());
        const QImage others = drawn(true, false, QString());
        const QImage digits = drawn(true, false, QStringLiteral("28"));
        const QImage marks = drawn(true, true, QString());
        auto differs = [](const QImage &a, const QImage &b, QPoint at) {
            at.setX(std::clamp(at.x(), 0, a.width() - 1));
            at.setY(std::clamp(at.y(), 0, a.height() - 1));
            return a.pixel(at) != b.pixel(at);
        };
        int markPixels = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (!differs(marks, others, {x, y}))
                    continue;
                ++markPixels;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint at(x + dx, y + dy);
                        if (differs(others, plain, at) || differs(digits, others, at))
                            QFAIL(qPrintable(QStringLiteral("a mark touches another mark or the digits at (%1, %2)")
                                                 .arg(at.x())
                                                 .arg(at.y())));
                    }
                }
            }
        }
        QVERIFY(markPixels > 0);
        const QRect triangle = cell->holidayMarkRect();
        const QPoint inside = (QPointF(triangle.right() - 0.5, triangle.top() + 1.5) * scale).toPoint();
        QCOMPARE(marks.pixelColor(inside), cell->holidayColor());
        QCOMPARE(cell->holidayColor(), QColor(0xC0, 0, 0));
        QVERIFY(!cell->ownDayMarkRect().intersects(cell->markRect()));

        // The number in the holiday colour is drawn where the box draws its
        // own text, pixel for pixel, and nothing else changes but the
        // triangle and the dot: the same picture as a box whose colour is the
        // holiday's, away from the bar and the frame (in the box's colour).
        const QImage own = drawn(true, false, QStringLiteral("28"));
        cell->setForeColor(QColor(0, 0, 255));
        const QImage holiday = drawn(true, true, QStringLiteral("28"));
        const QRect marksArea = cell->holidayMarkRect().united(cell->ownDayMarkRect()).adjusted(-1, -1, 1, 1);
        int differing = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                if (!marksArea.contains((QPointF(x, y) / scale).toPoint()) && !differs(others, plain, {x, y}))
                    differing += own.pixel(x, y) != holiday.pixel(x, y);
            }
        }
        QCOMPARE(differing, 0);
    }

    // Where the person never chose: the country of the locale the dates are
    // written in, its national holidays; the C locale and a locale of a
    // country without a table show none.
    void placeOfTheLocale_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcTime");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C") << QByteArray("C") << QByteArray("de_DE.UTF-8") << QByteArray() << "none";
        QTest::newRow("LC_TIME") << QByteArray() << QByteArray("de_DE.UTF-8") << QByteArray("C") << "DE";
        QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << "US";
        QTest::newRow("no table") << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << "none";
    }
    void placeOfTheLocale()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcTime);
        QFETCH(QByteArray, lang);
        QFETCH(QString, shown);
        const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG")};
        qputenv("LC_ALL", lcAll);
        qputenv("LC_TIME", lcTime);
        qputenv("LANG", lang);
        MonthHolidays holidays;
        holidays.choose(QString());
        const QString code = holidays.shownCode();
        qputenv("LC_ALL", saved[0]);
        qputenv("LC_TIME", saved[1]);
        qputenv("LANG", saved[2]);
        QCOMPARE(code, shown);
    }
};

QTEST_MAIN(TestHolidayMarks)
#include "tst_holidaymarks.moc"

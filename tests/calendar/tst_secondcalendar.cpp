// A second calendar in the calendar window: chosen from the grid's menu and
// remembered, its dates small in the cells' corners clear of every other
// mark at 1x, 1.5x and 2x, its months in the caption, the day in full in the
// tooltips and descriptions, dates of it typed into Ctrl+G, and copies that
// carry it.
#include "calendar/dayfacts.h"
#include "calendar/form1.h"
#include "calendar/monthsheet.h"
#include "calendarcells.h"
#include "doubles.h"
#include "webdouble.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {

QMenu *openMenu(QWidget *cell)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Menu key on a cell, then the access keys down the submenus ("N" for Second calendar).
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

// The cell of a day of the month shown.
rt::TextBox *cellOf(const Form1 &f, int day)
{
    return f.text1[static_cast<std::size_t>(f.cellOf(day))];
}

// Ctrl+G where the focus is, the text typed, Enter.
void goTo(const QString &text)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

class TestSecondCalendar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        rt::installStyle();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // Hebrew from the menu: the cells show its days at once, the caption
    // its months, and the choice is written; a new window with the same
    // preferences shows them too; None takes them off and the cells back to
    // their height.
    void choiceFromTheMenuIsRemembered()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("temporia.conf"));
        int height = 0;
        {
            testing::ProgramDoubles d;
            d.preferences = rt::Preferences(file);
            Form1 &f = testing::shownCalendar();
            f.showMonth(2024, 3);
            height = f.text1[0]->height();
            QCOMPARE(cellOf(f, 11)->secondDate(), QString());
            press(f, {Qt::Key_N, Qt::Key_H});
            QCOMPARE(f.secondCalendar(), engine::WorldCalendar::Hebrew);
            QCOMPARE(rt::Preferences(file).secondCalendar(), QStringLiteral("hebrew"));
            // 1 March 2024 is 21 Adar I 5784; 11 March, 1 Adar II.
            QCOMPARE(cellOf(f, 1)->secondDate(), QStringLiteral("21"));
            QCOMPARE(cellOf(f, 11)->secondDate(), QStringLiteral("1 Adar II"));
            QCOMPARE(f.Caption(), QStringLiteral("TEMPORIA \u2014 Hebrew: Adar I \u2013 Adar II 5784"));
            QVERIFY(f.text1[0]->height() > height);
            QCOMPARE(f.text1[7]->y() - f.text1[0]->y(), f.text1[14]->y() - f.text1[7]->y());
        }
        {
            testing::ProgramDoubles d;
            d.preferences = rt::Preferences(file);
            Form1 &f = testing::shownCalendar();
            f.showMonth(2024, 4);
            // 23 April 2024 is 15 Nisan; the months of April, across no year.
            QCOMPARE(cellOf(f, 23)->secondDate(), QStringLiteral("15"));
            QCOMPARE(f.Caption(), QStringLiteral("TEMPORIA \u2014 Hebrew: Adar II \u2013 Nisan 5784"));
            // The Islamic months a day earlier than the reckoning: every date a day on.
            press(f, {Qt::Key_N, Qt::Key_L});
            QCOMPARE(f.secondCalendar(), engine::WorldCalendar::IslamicUmmAlQura);
            QCOMPARE(cellOf(f, 9)->secondDate(), QStringLiteral("30"));
            QCOMPARE(cellOf(f, 10)->secondDate(), QStringLiteral("1 Shawwal"));
            press(f, {Qt::Key_N, Qt::Key_I, Qt::Key_Down, Qt::Key_Return});
            QCOMPARE(f.islamicOffset(), 1);
            QCOMPARE(rt::Preferences(file).islamicOffset(), 1);
            QCOMPARE(cellOf(f, 9)->secondDate(), QStringLiteral("1 Shawwal"));
            press(f, {Qt::Key_N, Qt::Key_N});
            QCOMPARE(f.secondCalendar(), std::nullopt);
            QCOMPARE(rt::Preferences(file).secondCalendar(), QString());
            QCOMPARE(f.text1[0]->height(), height);
            QCOMPARE(f.Caption(), QStringLiteral("TEMPORIA"));
            QVERIFY(cellOf(f, 9)->secondDate().isEmpty() || !cellOf(f, 9)->hasSecondDateRoom());
        }
    }

    // The small date is drawn in the cell's bottom right corner and touches
    // none of the digits, today's bar, the chosen frame, the focus ring, the
    // holiday's triangle, the own day's dot or the square left of the
    // triangle, at every scale.
    void smallDateStandsApart_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void smallDateStandsApart()
    {
        QFETCH(qreal, scale);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.chooseSecondCalendar(engine::WorldCalendar::Hebrew, 0);
        rt::TextBox *cell = f.text1[13];
        auto drawn = [&](bool others, const QString &second) {
            cell->setText(others ? QStringLiteral("28") : QString());
            cell->setMarked(others);
            cell->setChosen(others);
            (others ? static_cast<QWidget *>(cell) : f.go)->setFocus();
            cell->setHoliday(others);
            cell->setOwnDay(others);
            cell->setSecondDate(second);
            QImage image((QSizeF(cell->size()) * scale).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            cell->render(&image);
            return image;
        };
        const QImage plain = drawn(false, QString());
        const QImage others = drawn(true, QString());
        auto differs = [](const QImage &a, const QImage &b, QPoint at) {
            at.setX(std::clamp(at.x(), 0, a.width() - 1));
            at.setY(std::clamp(at.y(), 0, a.height() - 1));
            return a.pixel(at) != b.pixel(at);
        };
        for (const QString &second : {QStringLiteral("29"), QStringLiteral("1 Adar II")}) {
            const QImage alone = drawn(false, second);
            const QImage together = drawn(true, second);
            int datePixels = 0;
            int left = plain.width();
            int right = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (!differs(alone, plain, {x, y}))
                        continue;
                    ++datePixels;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    // In the bottom half of the cell.
                    QVERIFY2(y >= plain.height() / 2,
                             qPrintable(QStringLiteral("the date drawn at (%1, %2)").arg(x).arg(y)));
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (differs(others, plain, {x + dx, y + dy}))
                                QFAIL(qPrintable(QStringLiteral("the date touches another mark at (%1, %2)")
                                                     .arg(x + dx)
                                                     .arg(y + dy)));
                        }
                    }
                    // Drawn alike whatever else the cell shows.
                    QCOMPARE(together.pixel(x, y), alone.pixel(x, y));
                }
            }
            QVERIFY(datePixels > 0);
            // Right-aligned: a day's number in the right half, against the corner.
            QVERIFY(right >= plain.width() * 3 / 4);
            if (second.size() == 2)
                QVERIFY2(left >= plain.width() / 2, qPrintable(QString::number(left)));
        }
        // Clear of the square beside the triangle, where the moon's phase goes.
        const QRect triangle = cell->holidayMarkRect();
        const QRect beside = triangle.translated(-triangle.width() - 1, 0);
        QVERIFY(!cell->secondDateRect().intersects(beside.adjusted(-1, -1, 1, 1)));
        QVERIFY(!cell->secondDateRect().intersects(cell->ownDayMarkRect()));
        QVERIFY(cell->secondDateRect().top() > cell->markRect().bottom() + 1);
        // As large as the marks are without a second calendar.
        f.chooseSecondCalendar(std::nullopt, 0);
        QCOMPARE(cell->holidayMarkRect().size(), triangle.size());
        QVERIFY(cell->secondDateRect().isEmpty());
    }

    // The tooltip and the description say the day in full in the second
    // calendar; outside the Umm al-Qura years, that the date is the tabular one.
    void theDayInFull_data()
    {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("said");
        QTest::newRow("Hebrew") << "hebrew" << 0 << QDate(2024, 3, 11) << "; Hebrew: 1 Adar II 5784";
        QTest::newRow("Umm al-Qura") << "islamic-umalqura" << 0 << QDate(2024, 3, 11)
                                     << "; Islamic (Umm al-Qura): 1 Ramadan 1445";
        QTest::newRow("Umm al-Qura a day on")
            << "islamic-umalqura" << 1 << QDate(2024, 3, 11) << "; Islamic (Umm al-Qura): 2 Ramadan 1445";
        QTest::newRow("Umm al-Qura before its years")
            << "islamic-umalqura" << 0 << QDate(1800, 1, 1)
            << "; Islamic (Umm al-Qura): 4 Shaʻban 1214 (tabular: the Umm al-Qura calendar has the years 1300 to "
               "1600 only)";
        QTest::newRow("Chinese leap month")
            << "chinese" << 0 << QDate(1987, 7, 26) << "; Chinese: 1 leap Sixth Month ding-mao (1987)";
    }
    void theDayInFull()
    {
        QFETCH(QString, calendar);
        QFETCH(int, offset);
        QFETCH(QDate, day);
        QFETCH(QString, said);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.chooseSecondCalendar(engine::worldCalendarNamed(calendar.toStdString()), offset);
        f.showDay({day.year(), day.month(), day.day()});
        rt::TextBox *cell = cellOf(f, day.day());
        QVERIFY(cell->hasFocus());
        QTRY_VERIFY2(cell->accessibleDescription().contains(said), qPrintable(cell->accessibleDescription()));
        // The cell shows the day's number, or the month's name on its first day.
        QVERIFY(!cell->secondDate().isEmpty());
    }

    // Ctrl+G takes a date of the second calendar by its month's name and
    // chooses its day; a date the calendar has not got is refused as any.
    void goesToADateOfIt_data()
    {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("chosen");
        QTest::newRow("15 Nisan 5784") << "hebrew"
                                       << "15 Nisan 5784" << QDate(2024, 4, 23);
        QTest::newRow("Adar II, in lower case") << "hebrew"
                                                << "1 adar ii 5784" << QDate(2024, 3, 11);
        QTest::newRow("1 Ramadan 1445") << "islamic-umalqura"
                                        << "1 Ramadan 1445" << QDate(2024, 3, 11);
        QTest::newRow("month first, marks aside") << "islamic-civil"
                                                  << "Shaban 1, 1445" << QDate(2024, 2, 11);
        QTest::newRow("Nowruz 2058") << "persian"
                                     << "1 Farvardin 1437" << QDate(2058, 3, 21);
        QTest::newRow("a Chinese leap month") << "chinese"
                                              << "1 leap Sixth Month 1987" << QDate(1987, 7, 26);
        QTest::newRow("a Gregorian date still") << "hebrew"
                                                << "14 July 1789" << QDate(1789, 7, 14);
        QTest::newRow("Adar II of a common year") << "hebrew"
                                                  << "1 Adar II 5783" << QDate();
    }
    void goesToADateOfIt()
    {
        QFETCH(QString, calendar);
        QFETCH(QString, typed);
        QFETCH(QDate, chosen);
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.chooseSecondCalendar(engine::worldCalendarNamed(calendar.toStdString()), 0);
        f.showMonth(2026, 6);
        f.text1[10]->setFocus();
        goTo(typed);
        if (!chosen.isValid()) {
            QCOMPARE(f.chosenDay(), std::nullopt);
            QCOMPARE(d.messages.beeps, 1);
            return;
        }
        QCOMPARE(f.chosenDay(), (std::optional<engine::Date>({chosen.year(), chosen.month(), chosen.day()})));
        QCOMPARE(f.shownMonth(), chosen.month());
        QVERIFY(cellOf(f, chosen.day())->hasFocus());
    }

    // Copy carries the second dates: in the table under each day, in the
    // text the month's first day and the days its months begin on.
    void copyCarriesTheSecondDates()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.chooseSecondCalendar(engine::WorldCalendar::Hebrew, 0);
        f.showMonth(2024, 3);
        QTest::keyClick(f.text1[10], Qt::Key_C, Qt::ControlModifier);
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY2(copied->text().endsWith(QStringLiteral("\nHebrew: Adar I \u2013 Adar II 5784\n"
                                                        " 1  21 Adar I 5784\n"
                                                        "11  1 Adar II 5784\n")),
                 qPrintable(copied->text()));
        QVERIFY(copied->html().contains(QStringLiteral("<td align=\"right\">11<br><small>1 Adar II</small></td>")));
        QVERIFY(copied->html().contains(QStringLiteral("<small>Hebrew: Adar I \u2013 Adar II 5784</small>")));
    }
};

QTEST_MAIN(TestSecondCalendar)
#include "tst_secondcalendar.moc"

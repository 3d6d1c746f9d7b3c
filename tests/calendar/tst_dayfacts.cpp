// What a day is, told where the person points: the text (date and weekday,
// day of the year, ISO week, distance from today and from the chosen day, in
// the program's own calendar), and the cells that tell it: as a tooltip on a
// help event, and in the description a screen reader reads from the cell
// with the focus or under the mouse pointer, following the month, the date
// and the cells' marks.
#include "calendar/dayfacts.h"
#include "calendar/form1.h"
#include "calendarcells.h"
#include "doubles.h"
#include "engine/reforms.h"
#include "webdouble.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLocale>
#include <QTest>
#include <QToolTip>

#include <optional>

namespace {

engine::Date date(const QDate &d)
{
    return {d.year(), d.month(), d.day()};
}

QString described(QWidget *cell)
{
    return QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Description);
}

// The descriptions of the cells that have one, as "cell: description".
// A day's text up to its Old Style date and day number, which
// otherCalendars checks: what the window tests here follow is which cell
// says what, and when.
QString withoutOldStyle(const QString &text)
{
    return text.section(QStringLiteral("; Julian: "), 0, 0);
}

QStringList descriptions(const Form1 &f)
{
    QStringList out;
    for (int n = 0; n < engine::cellCount; ++n) {
        if (const QString text = described(f.dayCell(n)); !text.isEmpty())
            out << QStringLiteral("%1: %2").arg(n).arg(withoutOldStyle(text));
    }
    return out;
}

void focus(rt::TextBox *cell)
{
    cell->setFocus(Qt::OtherFocusReason);
    QVERIFY(cell->hasFocus());
}

} // namespace

class TestDayFacts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void text_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("chosen"); // none when not valid
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        const QDate today(2026, 6, 15);
        const QDate none;
        const QString us = QStringLiteral("en_US");
        QTest::newRow("later in the year") << QDate(2026, 12, 11) << today << none << us
                                           << "Friday, 11 December 2026, day 345 of 365, week 50, in 179 days";
        QTest::newRow("1 January in the last week of the year before")
            << QDate(2027, 1, 1) << today << none << us
            << "Friday, 1 January 2027, day 1 of 365, week 53 of 2026, in 200 days";
        QTest::newRow("30 December in week 1 of the next year, a leap year")
            << QDate(2024, 12, 30) << today << none << us
            << "Monday, 30 December 2024, day 365 of 366, week 1 of 2025, 532 days ago";
        QTest::newRow("today") << today << today << none << us
                               << "Monday, 15 June 2026, day 166 of 365, week 25, today";
        QTest::newRow("tomorrow, over the month's end") << QDate(2026, 7, 1) << QDate(2026, 6, 30) << none << us
                                                        << "Wednesday, 1 July 2026, day 182 of 365, week 27, tomorrow";
        QTest::newRow("yesterday, over the year's end")
            << QDate(2026, 12, 31) << QDate(2027, 1, 1) << none << us
            << "Thursday, 31 December 2026, day 365 of 365, week 53, yesterday";
        QTest::newRow("far past, the locale's separator")
            << QDate(1789, 7, 14) << today << none << us
            << "Tuesday, 14 July 1789, day 195 of 365, week 29, 86,533 days ago";
        QTest::newRow("far past, another locale's separator")
            << QDate(1789, 7, 14) << today << none << QStringLiteral("de_DE")
            << "Tuesday, 14 July 1789, day 195 of 365, week 29, 86.533 days ago";
        // 3200 is a common year here: March to December stand a weekday
        // earlier than in the Gregorian calendar, a day earlier in the
        // year, and a day nearer.
        QTest::newRow("March 3200, the program's own calendar")
            << QDate(3200, 3, 14) << today << none << us
            << "Monday, 14 March 3200, day 73 of 365, week 11, in 428,701 days";
        const QDate chosen(2026, 6, 20);
        QTest::newRow("after the chosen day") << QDate(2026, 7, 2) << today << chosen << us
                                              << "Thursday, 2 July 2026, day 183 of 365, week 27, in 17 days, "
                                                 "12 days after the chosen day";
        QTest::newRow("before the chosen day") << QDate(2026, 6, 3) << today << chosen << us
                                               << "Wednesday, 3 June 2026, day 154 of 365, week 23, 12 days ago, "
                                                  "17 days before the chosen day";
        QTest::newRow("the day after the chosen day")
            << QDate(2026, 6, 21) << today << chosen << us
            << "Sunday, 21 June 2026, day 172 of 365, week 25, in 6 days, the day after the chosen day";
        QTest::newRow("the chosen day") << chosen << today << chosen << us
                                        << "Saturday, 20 June 2026, day 171 of 365, week 25, in 5 days, the chosen day";
        QTest::newRow("the chosen day is today")
            << today << today << today << us << "Monday, 15 June 2026, day 166 of 365, week 25, today, the chosen day";
    }
    void text()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, today);
        QFETCH(QDate, chosen);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        const std::optional<engine::Date> chosenDay = chosen.isValid() ? std::optional(date(chosen)) : std::nullopt;
        const QString told = DayFacts::text(date(day), date(today), chosenDay);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Then the day's Old Style date and its day number (otherCalendars).
        QCOMPARE(told.section(QStringLiteral("; "), 0, 0), text);
    }

    // The same day in the other calendar of Old Style and New Style, its
    // Julian Day Number, and the feasts, in each calendar system: the day
    // count goes by that calendar's own days.
    void otherCalendars_data()
    {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("day"); // YYYY-MM-DD in that calendar
        QTest::addColumn<QString>("text");
        QTest::newRow("New Style beside Old") << "temporia"
                                              << "1789-07-14"
                                              << "Tuesday, 14 July 1789, day 195 of 365, week 29, 86,533 days ago; "
                                                 "Julian: 3 July 1789; JDN 2374674";
        QTest::newRow("Old Style beside New") << "julian"
                                              << "1789-07-03"
                                              << "Tuesday, 3 July 1789, day 184 of 365, week 27, 86,533 days ago; "
                                                 "Gregorian: 14 July 1789; JDN 2374674";
        QTest::newRow("the last Julian day of 1582")
            << "1582"
            << "1582-10-04"
            << "Thursday, 4 October 1582, day 277 of 355, week 40, 162,047 days ago; Gregorian: 14 October 1582; "
               "JDN 2299160";
        QTest::newRow("the first Gregorian day of 1582")
            << "1582"
            << "1582-10-15"
            << "Friday, 15 October 1582, day 278 of 355, week 40, 162,046 days ago; Julian: 5 October 1582; "
               "JDN 2299161";
        QTest::newRow("Easter Sunday") << "temporia"
                                       << "2026-04-05"
                                       << "Easter Sunday: Sunday, 5 April 2026, day 95 of 365, week 14, 71 days ago; "
                                          "Julian: 23 March 2026; JDN 2461136";
        QTest::newRow("Orthodox Easter Sunday, New Style")
            << "gregorian"
            << "2026-04-12"
            << "Orthodox Easter Sunday: Sunday, 12 April 2026, day 102 of 365, week 15, 64 days ago; "
               "Julian: 30 March 2026; JDN 2461143";
        QTest::newRow("Orthodox Easter Sunday, Old Style")
            << "julian"
            << "2026-03-30"
            << "Orthodox Easter Sunday: Sunday, 30 March 2026, day 89 of 365, week 13, 64 days ago; "
               "Gregorian: 12 April 2026; JDN 2461143";
        QTest::newRow("Pentecost") << "temporia"
                                   << "2026-05-24"
                                   << "Pentecost: Sunday, 24 May 2026, day 144 of 365, week 21, 22 days ago; "
                                      "Julian: 11 May 2026; JDN 2461185";
        // With no 29 February in 3200 here, the Gregorian Easter Sunday
        // (26 March) is this calendar's 27 March, a Sunday in its grid.
        QTest::newRow("Easter of 3200, the program's own calendar")
            << "temporia"
            << "3200-03-27"
            << "Easter Sunday: Sunday, 27 March 3200, day 86 of 365, week 12, in 428,714 days; "
               "Julian: 4 March 3200; JDN 2889921";
        // The Gregorian date of the Julian 1 January 0 is in the year -1.
        QTest::newRow("no Gregorian date before year 0") << "julian"
                                                         << "0000-01-01"
                                                         << "Thursday, 1 January 0, day 1 of 366, week 1, "
                                                            "740,149 days ago; JDN 1721058";
    }
    void otherCalendars()
    {
        QFETCH(QString, calendar);
        QFETCH(QString, day);
        QFETCH(QString, text);
        const std::optional<engine::CalendarSystem> system = engine::calendarNamed(calendar.toStdString());
        QVERIFY(system);
        const engine::Date today = *system->dateOf(static_cast<engine::Jdn>(QDate(2026, 6, 15).toJulianDay()));
        const engine::Date date{day.left(4).toInt(), day.mid(5, 2).toInt(), day.mid(8, 2).toInt()};
        QCOMPARE(DayFacts::text(date, today, std::nullopt, *system), text);
    }

    // A help event on a cell shows its day's text, as Qt sends it when the
    // mouse rests; a blank cell shows none, and takes down the one shown.
    void tooltip()
    {
        testing::ProgramDoubles d; // today 15 June 2026; June starts in cell 0
        Form1 &f = testing::shownCalendar();
        auto help = [&](int n) {
            rt::TextBox *cell = f.dayCell(n);
            const QPoint at = cell->rect().center();
            QHelpEvent event(QEvent::ToolTip, at, cell->mapToGlobal(at));
            QApplication::sendEvent(cell, &event);
        };
        help(2);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(withoutOldStyle(QToolTip::text()),
                 QStringLiteral("Wednesday, 3 June 2026, day 154 of 365, week 23, 12 days ago"));

        help(41);
        QTRY_VERIFY(!QToolTip::isVisible());

        f.chooseDay({2026, 6, 20});
        help(7);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(withoutOldStyle(QToolTip::text()),
                 QStringLiteral("Monday, 8 June 2026, day 159 of 365, week 24, 7 days ago, "
                                "12 days before the chosen day"));
        QToolTip::hideText();
    }

    // What a screen reader reads from the cell with the focus: its day's
    // text, today's mark said once; the other cells keep their marks' words
    // alone, and a blank cell says nothing.
    void descriptionOfTheFocusedCell()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        focus(f.dayCell(2));
        QCOMPARE(descriptions(f),
                 (QStringList{"2: Wednesday, 3 June 2026, day 154 of 365, week 23, 12 days ago", "14: today"}));

        focus(f.dayCell(14));
        QCOMPARE(descriptions(f), QStringList{"14: Monday, 15 June 2026, day 166 of 365, week 25, today"});

        focus(f.dayCell(41));
        QCOMPARE(descriptions(f), QStringList{"14: today"});

        // The chosen day's cell takes the focus and says so.
        f.chooseDay({2026, 6, 20});
        QCOMPARE(descriptions(f), (QStringList{"14: today", "19: Saturday, 20 June 2026, day 171 of 365, week 25, "
                                                            "in 5 days, the chosen day"}));
    }

    // A screen reader that starts listening after the month was drawn (the
    // accessibility bus found a moment after the window showed) hears every
    // day of it at once, not only after the next month; and once it stops,
    // the cells keep their marks' words alone again.
    void everyDayOnceAScreenReaderListens()
    {
        testing::ProgramDoubles d;
        Form1 &f = testing::shownCalendar();
        f.go->setFocus();
        QCOMPARE(descriptions(f), QStringList{"14: today"});
        QAccessible::setActive(true);
        QTRY_COMPARE(descriptions(f).size(), 30);
        QCOMPARE(descriptions(f).at(0), "0: Monday, 1 June 2026, day 152 of 365, week 23, 14 days ago");
        QCOMPARE(descriptions(f).at(14), "14: Monday, 15 June 2026, day 166 of 365, week 25, today");
        QAccessible::setActive(false);
        QTRY_COMPARE(descriptions(f), QStringList{"14: today"});
    }

    // The description follows what the cell shows: midnight passing (today's
    // mark moving off one cell and onto another), the next month drawn
    // under the focus, and the mouse pointer resting on another cell.
    void descriptionFollowsDateMonthAndPointer()
    {
        testing::ProgramDoubles d;
        d.date.time = QTime(23, 59, 59, 999);
        Form1 &f = testing::shownCalendar();
        focus(f.dayCell(14));
        focus(f.dayCell(15));
        QCOMPARE(descriptions(f),
                 (QStringList{"14: today", "15: Tuesday, 16 June 2026, day 167 of 365, week 25, tomorrow"}));

        d.date.date = QDate(2026, 6, 16);
        d.date.time = QTime(0, 0);
        d.clock.advance(1);
        QCOMPARE(descriptions(f), QStringList{"15: Tuesday, 16 June 2026, day 167 of 365, week 25, today"});
        focus(f.dayCell(14));
        QCOMPARE(descriptions(f),
                 (QStringList{"14: Monday, 15 June 2026, day 166 of 365, week 25, yesterday", "15: today"}));

        // The focus goes with its day, 15 June to 15 July, and says so.
        QTest::keyClick(f.dayCell(14), Qt::Key_PageDown);
        QCOMPARE(f.shownMonth(), 7);
        QVERIFY(f.dayCell(16)->hasFocus());
        QCOMPARE(descriptions(f), QStringList{"16: Wednesday, 15 July 2026, day 196 of 365, week 29, in 29 days"});

        QTest::mouseMove(f.dayCell(20));
        QTRY_COMPARE(descriptions(f), (QStringList{"16: Wednesday, 15 July 2026, day 196 of 365, week 29, in 29 days",
                                                   "20: Sunday, 19 July 2026, day 200 of 365, week 29, in 33 days"}));
        QTest::mouseMove(f.go);
        QTRY_COMPARE(descriptions(f), QStringList{"16: Wednesday, 15 July 2026, day 196 of 365, week 29, in 29 days"});
    }
};

QTEST_MAIN(TestDayFacts)
#include "tst_dayfacts.moc"

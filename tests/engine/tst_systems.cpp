// Calendar systems: day numbers at known days and for every day of 0-9999
// (the Gregorian calendar's against <chrono>), the dates a switch leaves out,
// how this program's calendar names the days of its four years without
// 29 February, steps across gaps, Easter in every system; and every month of
// 1-9999 and Easter against Debian's ncal (ncalmonths.py, ncaleaster.py).
#include "engine/easter.h"
#include "engine/monthtext.h"
#include "engine/reforms.h"
#include "engine/systems.h"

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using engine::CalendarSystem;
using engine::Date;

namespace {

CalendarSystem named(const QString &name)
{
    const std::optional<CalendarSystem> system = engine::calendarNamed(name.toStdString());
    if (!system)
        qFatal("no calendar named %s", qPrintable(name));
    return *system;
}

QString shown(const Date &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

QString shown(const std::optional<Date> &d)
{
    return d ? shown(*d) : QStringLiteral("none");
}

// "1582-10-15" as the tables write dates.
Date dateFrom(const QString &iso)
{
    return {iso.section(QLatin1Char('-'), 0, 0).toInt(), iso.section(QLatin1Char('-'), 1, 1).toInt(),
            iso.section(QLatin1Char('-'), 2, 2).toInt()};
}

// The calendars every test walks: the program's own, the proleptic two, the
// switches of 1582 and 1752, one that starts a month late (Russia's: February
// 1918 from the 14th) and two so late that they leave months out (April and
// May 9000; January 9000, the year then starting on 15 February).
const QStringList walked{"temporia", "gregorian", "julian", "1582", "1752", "RU", "9000-06-01", "9000-02-15"};

// Weeks as ncalmonths.py writes them: seven days joined by commas, 0 for
// none, the weeks one blank apart.
void appendWeek(std::string &weeks, std::span<const int> days)
{
    if (!weeks.empty())
        weeks += ' ';
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0)
            weeks += ',';
        weeks += std::to_string(days[i]);
    }
}

// The weeks of a month's text, from the line after the weekdays' names.
std::string weeksOf(std::string_view text)
{
    std::string weeks;
    text.remove_prefix(text.find('\n', text.find('\n') + 1) + 1);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(line.size() + 1);
        std::array<int, 7> days{};
        for (std::size_t column = 0; column < 7 && 3 * column < line.size(); ++column) {
            const std::string_view field = line.substr(3 * column, 2);
            std::from_chars(field.data() + (field.front() == ' ' ? 1 : 0), field.data() + field.size(), days[column]);
        }
        appendWeek(weeks, days);
    }
    return weeks;
}

std::string weeksOf(const engine::MonthCells &cells)
{
    std::string weeks;
    for (std::size_t row = 0; row < 6; ++row) {
        std::array<int, 7> days{};
        std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(7 * row), 7, days.begin());
        if (std::any_of(days.begin(), days.end(), [](int day) { return day > 0; }))
            appendWeek(weeks, days);
    }
    return weeks;
}

QList<QByteArray> runPython(const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForFinished(300000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))), python.readAllStandardError().data());
    QList<QByteArray> lines = python.readAllStandardOutput().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

namespace engine {
// How QCOMPARE shows the dates it finds differ.
char *toString(const Date &d)
{
    return qstrdup(qPrintable(shown(d)));
}
char *toString(const std::optional<Date> &d)
{
    return qstrdup(qPrintable(shown(d)));
}
} // namespace engine

class TestSystems : public QObject {
    Q_OBJECT
private slots:
    // Known days: the JDN of the reform of 1582 and the epoch J2000, both
    // ends of the calendars, and their weekdays.
    void knownDays_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("jdn");
        QTest::addColumn<int>("weekday");
        QTest::newRow("Gregorian 15 Oct 1582") << "gregorian"
                                               << "1582-10-15" << 2299161 << 5;
        QTest::newRow("Julian 4 Oct 1582") << "julian"
                                           << "1582-10-04" << 2299160 << 4;
        QTest::newRow("1582: the last Julian day") << "1582"
                                                   << "1582-10-04" << 2299160 << 4;
        QTest::newRow("1582: the first Gregorian day") << "1582"
                                                       << "1582-10-15" << 2299161 << 5;
        QTest::newRow("1752: the last Julian day") << "1752"
                                                   << "1752-09-02" << 2361221 << 3;
        QTest::newRow("1752: the first Gregorian day") << "1752"
                                                       << "1752-09-14" << 2361222 << 4;
        QTest::newRow("J2000") << "gregorian"
                               << "2000-01-01" << 2451545 << 6;
        QTest::newRow("J2000, this program's") << "temporia"
                                               << "2000-01-01" << 2451545 << 6;
        QTest::newRow("Julian 1 Jan 0") << "julian"
                                        << "0000-01-01" << 1721058 << 4;
        QTest::newRow("Gregorian 1 Jan 0") << "gregorian"
                                           << "0000-01-01" << 1721060 << 6;
        QTest::newRow("Gregorian 1 Jan 1") << "gregorian"
                                           << "0001-01-01" << 1721426 << 1;
        QTest::newRow("Gregorian 31 Dec 9999") << "gregorian"
                                               << "9999-12-31" << 5373484 << 5;
        QTest::newRow("switched in 9000, before") << "9000-06-01"
                                                  << "9000-03-26" << 5008393 << 6;
    }
    void knownDays()
    {
        QFETCH(QString, system);
        QFETCH(QString, date);
        QFETCH(int, jdn);
        QFETCH(int, weekday);
        const CalendarSystem calendar = named(system);
        QVERIFY(calendar.isValid(dateFrom(date)));
        QCOMPARE(calendar.jdn(dateFrom(date)), jdn);
        QCOMPARE(shown(calendar.dateOf(jdn)), date);
        QCOMPARE(calendar.weekday(dateFrom(date)), weekday);
    }

    // Every date of 0-9999 in every calendar, in order: its day number is one
    // more than the last one's, and gives the date back; its cell follows the
    // month's first day's by as many days, that one at its weekday's column
    // (in this program's calendar at layout()'s start); the days of the year
    // count on; the week number steps by one on Mondays, to 1 at a year's
    // first Thursday's week. This program's calendar skips a day number after
    // 31 December of its years without 29 February (the Gregorian 31 December
    // has no date in it), and keeps days.h's weekdays.
    void everyDay_data()
    {
        QTest::addColumn<QString>("system");
        for (const QString &name : walked)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyDay()
    {
        QFETCH(QString, system);
        const CalendarSystem calendar = named(system);
        const bool own = calendar.kind() == CalendarSystem::Kind::Temporia;
        std::optional<engine::Jdn> previous;
        engine::IsoWeek week{-1, 0}; // of the last Monday
        int skipped = 0;
        for (int year = engine::firstYear; year <= engine::lastYear; ++year) {
            int daysInYear = 0;
            for (int month = 1; month <= 12; ++month) {
                const engine::MonthCells cells = calendar.monthCells(year, month);
                const engine::MonthDays days = calendar.monthDays(year, month);
                std::optional<engine::Jdn> first;
                int firstCell = 0;
                for (int day = 1; day <= days.length; ++day) {
                    if (!days.has(day))
                        continue;
                    const Date d{year, month, day};
                    const engine::Jdn jdn = calendar.jdn(d);
                    if (previous && jdn != *previous + 1) {
                        // The one day number without a date in this program's calendar.
                        QVERIFY2(own && jdn == *previous + 2 && month == 1 && day == 1 && (year - 1) % 3200 == 0,
                                 qPrintable(shown(d)));
                        QCOMPARE(calendar.dateOf(jdn - 1), std::optional<Date>());
                        ++skipped;
                    }
                    previous = jdn;
                    if (calendar.dateOf(jdn) != d)
                        QFAIL(qPrintable(shown(d) + QStringLiteral(" comes back as ") + shown(calendar.dateOf(jdn))));
                    ++daysInYear;
                    if (!first) {
                        first = jdn;
                        firstCell = own ? engine::layout(engine::selectionOf(year, month)).startCell
                                        : engine::weekdayOf(jdn) - 1;
                        QCOMPARE(calendar.dayOfYear(d), daysInYear);
                    }
                    if (cells[static_cast<std::size_t>(firstCell + jdn - *first)] != day)
                        QFAIL(qPrintable(shown(d) + QStringLiteral(": not in its cell")));
                    if (own) {
                        if (engine::weekday(d) != engine::weekdayOf(jdn))
                            QFAIL(qPrintable(shown(d) + QStringLiteral(": another weekday than days.h's")));
                        continue;
                    }
                    const int weekday = engine::weekdayOf(jdn);
                    if (weekday != 1 && weekday != 7)
                        continue;
                    const engine::IsoWeek w = calendar.week(d);
                    if (weekday == 7 && week.week > 0) {
                        QVERIFY2(w == week, qPrintable(shown(d)));
                    } else if (weekday == 1 && week.week > 0) {
                        // A year has as many weeks as Thursdays.
                        const bool next = w.year == week.year && w.week == week.week + 1;
                        const bool newYear =
                            w.year == week.year + 1 && w.week == 1 && week.week >= calendar.daysInYear(week.year) / 7;
                        QVERIFY2(next || newYear, qPrintable(shown(d)));
                    }
                    if (weekday == 1)
                        week = w;
                }
                const auto filled = std::count_if(cells.begin(), cells.end(), [](std::uint8_t day) { return day > 0; });
                QCOMPARE(static_cast<int>(filled), calendar.daysInMonth(year, month));
            }
            QCOMPARE(daysInYear, calendar.daysInYear(year));
        }
        QCOMPARE(skipped, own ? 4 : 0); // into 1, 3201, 6401 and 9601
        QCOMPARE(calendar.dateOf(*previous + 1), std::optional<Date>());
    }

    // The Gregorian day numbers against <chrono>'s day count (its epoch,
    // 1 January 1970, is JDN 2440588).
    void gregorianAgainstChrono()
    {
        using namespace std::chrono;
        const CalendarSystem gregorian = CalendarSystem::gregorian();
        for (sys_days day = sys_days{year{0} / January / 1}; day <= sys_days{year{9999} / December / 31};
             day += days{1}) {
            const year_month_day ymd{day};
            const Date d{static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
                         static_cast<int>(unsigned{ymd.day()})};
            if (gregorian.jdn(d) != day.time_since_epoch().count() + 2440588)
                QFAIL(qPrintable(shown(d)));
        }
    }

    // A switch leaves its dates out, and only those; the calendars' own leap days.
    void datesThatAreNot_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("daysInMonth");
        QTest::newRow("1582: 4 Oct") << "1582"
                                     << "1582-10-04" << true << 21;
        QTest::newRow("1582: 5 Oct") << "1582"
                                     << "1582-10-05" << false << 21;
        QTest::newRow("1582: 14 Oct") << "1582"
                                      << "1582-10-14" << false << 21;
        QTest::newRow("1582: 15 Oct") << "1582"
                                      << "1582-10-15" << true << 21;
        QTest::newRow("1752: 2 Sep") << "1752"
                                     << "1752-09-02" << true << 19;
        QTest::newRow("1752: 3 Sep") << "1752"
                                     << "1752-09-03" << false << 19;
        QTest::newRow("1752: 13 Sep") << "1752"
                                      << "1752-09-13" << false << 19;
        QTest::newRow("Russia: 31 Jan 1918") << "ru"
                                             << "1918-01-31" << true << 31;
        QTest::newRow("Russia: 1 Feb 1918") << "ru"
                                            << "1918-02-01" << false << 15;
        QTest::newRow("Russia: 14 Feb 1918") << "ru"
                                             << "1918-02-14" << true << 15;
        QTest::newRow("Sweden: 17 Feb 1753") << "se"
                                             << "1753-02-17" << true << 17;
        QTest::newRow("Sweden: 18 Feb 1753") << "se"
                                             << "1753-02-18" << false << 17;
        QTest::newRow("Sweden: 1 Mar 1753") << "se"
                                            << "1753-03-01" << true << 31;
        QTest::newRow("Greece: 15 Feb 1923") << "GR"
                                             << "1923-02-15" << true << 15;
        QTest::newRow("Greece: 16 Feb 1923") << "GR"
                                             << "1923-02-16" << false << 15;
        QTest::newRow("Denmark: 29 Feb 1700") << "DK"
                                              << "1700-02-29" << false << 18;
        // The Julian 9 February, then the Gregorian 20th: both kinds of day in February.
        QTest::newRow("switch 1700-02-20: 9th") << "1700-02-20"
                                                << "1700-02-09" << true << 18;
        QTest::newRow("switch 1700-02-20: 10th") << "1700-02-20"
                                                 << "1700-02-10" << false << 18;
        QTest::newRow("switch 1700-02-20: 20th") << "1700-02-20"
                                                 << "1700-02-20" << true << 18;
        QTest::newRow("switch 1700-02-20: 29th") << "1700-02-20"
                                                 << "1700-02-29" << false << 18;
        QTest::newRow("switch in June 9000: April") << "9000-06-01"
                                                    << "9000-04-01" << false << 0;
        QTest::newRow("switch in June 9000: 26 Mar") << "9000-06-01"
                                                     << "9000-03-26" << true << 26;
        QTest::newRow("Julian 29 Feb 1900") << "julian"
                                            << "1900-02-29" << true << 29;
        QTest::newRow("Gregorian 29 Feb 1900") << "gregorian"
                                               << "1900-02-29" << false << 28;
        QTest::newRow("Julian 29 Feb 0") << "julian"
                                         << "0000-02-29" << true << 29;
        QTest::newRow("Gregorian 29 Feb 3200") << "gregorian"
                                               << "3200-02-29" << true << 29;
        QTest::newRow("this program's 29 Feb 3200") << "temporia"
                                                    << "3200-02-29" << false << 28;
        QTest::newRow("Julian 1 Jan 10000") << "julian"
                                            << "10000-01-01" << false << 31;
    }
    void datesThatAreNot()
    {
        QFETCH(QString, system);
        QFETCH(QString, date);
        QFETCH(bool, valid);
        QFETCH(int, daysInMonth);
        const CalendarSystem calendar = named(system);
        const Date d = dateFrom(date);
        QCOMPARE(calendar.isValid(d), valid);
        QCOMPARE(calendar.daysInMonth(d.year, d.month), daysInMonth);
    }

    // This program's calendar names the days of 0, 3200, 6400 and 9600 from
    // March on by the Gregorian date of the day after: the same day, the same
    // weekday in the window's grid. The Gregorian 31 December has no date.
    void thirtyTwoHundredYears_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("gregorian");
        QTest::newRow("28 Feb 3200") << "3200-02-28"
                                     << "3200-02-28";
        QTest::newRow("1 Mar 3200") << "3200-03-01"
                                    << "3200-02-29";
        QTest::newRow("31 Dec 3200") << "3200-12-31"
                                     << "3200-12-30";
        QTest::newRow("1 Jan 3201") << "3201-01-01"
                                    << "3201-01-01";
        QTest::newRow("1 Mar 0") << "0000-03-01"
                                 << "0000-02-29";
        QTest::newRow("15 Jun 6400") << "6400-06-15"
                                     << "6400-06-14";
        QTest::newRow("31 Dec 9600") << "9600-12-31"
                                     << "9600-12-30";
        QTest::newRow("1 Mar 2000") << "2000-03-01"
                                    << "2000-03-01";
    }
    void thirtyTwoHundredYears()
    {
        QFETCH(QString, own);
        QFETCH(QString, gregorian);
        const CalendarSystem temporia = CalendarSystem::temporia();
        const engine::Jdn jdn = temporia.jdn(dateFrom(own));
        QCOMPARE(engine::jdnOfGregorian(dateFrom(gregorian)), jdn);
        QCOMPARE(shown(CalendarSystem::gregorian().dateOf(jdn)), gregorian);
        QCOMPARE(engine::weekdayOf(jdn), engine::weekday(dateFrom(own)));
        for (const int year : {0, 3200, 6400, 9600})
            QCOMPARE(temporia.dateOf(engine::jdnOfGregorian({year, 12, 31})), std::optional<Date>());
    }

    // The next and previous day across gaps and the ends, where a step by
    // months lands, and the months that have days.
    void steps()
    {
        const CalendarSystem s1582 = named(QStringLiteral("1582"));
        const CalendarSystem s1752 = named(QStringLiteral("1752"));
        const CalendarSystem late = named(QStringLiteral("9000-06-01"));
        QCOMPARE(s1582.nextDay({1582, 10, 4}), std::optional<Date>({1582, 10, 15}));
        QCOMPARE(s1582.previousDay({1582, 10, 15}), std::optional<Date>({1582, 10, 4}));
        QCOMPARE(s1752.addDays({1752, 9, 2}, 7), std::optional<Date>({1752, 9, 20}));
        QCOMPARE(s1752.addDays({1752, 9, 20}, -7), std::optional<Date>({1752, 9, 2}));
        QCOMPARE(late.nextDay({9000, 3, 26}), std::optional<Date>({9000, 6, 1}));
        QCOMPARE(CalendarSystem::temporia().nextDay({3200, 12, 31}), std::optional<Date>({3201, 1, 1}));
        QCOMPARE(CalendarSystem::temporia().nextDay({9999, 12, 31}), std::optional<Date>());
        QCOMPARE(CalendarSystem::julian().nextDay({9999, 12, 31}), std::optional<Date>());
        QCOMPARE(CalendarSystem::gregorian().previousDay({0, 1, 1}), std::optional<Date>());

        QCOMPARE(s1752.dayIn({1752, 9}, 10), std::optional<Date>({1752, 9, 14}));
        QCOMPARE(s1752.dayIn({1752, 9}, 31), std::optional<Date>({1752, 9, 30}));
        QCOMPARE(named(QStringLiteral("RU")).dayIn({1918, 2}, 1), std::optional<Date>({1918, 2, 14}));
        QCOMPARE(named(QStringLiteral("SE")).dayIn({1753, 2}, 28), std::optional<Date>({1753, 2, 17}));
        QCOMPARE(CalendarSystem::gregorian().dayIn({2025, 2}, 31), std::optional<Date>({2025, 2, 28}));
        QCOMPARE(late.dayIn({9000, 4}, 1), std::optional<Date>());

        using engine::YearMonth;
        QCOMPARE(late.nextMonth({9000, 3}), std::optional<YearMonth>({9000, 6}));
        QCOMPARE(late.previousMonth({9000, 6}), std::optional<YearMonth>({9000, 3}));
        QCOMPARE(s1582.nextMonth({1582, 12}), std::optional<YearMonth>({1583, 1}));
        QCOMPARE(s1582.nextMonth({9999, 12}), std::optional<YearMonth>());
        QCOMPARE(s1582.previousMonth({0, 1}), std::optional<YearMonth>());
    }

    // The window's cells: the 1st of a gap month in the first row at its
    // weekday, the days after the gap running on; this program's months as
    // layout() has them, the 1st in cell 7 after a leap shift.
    void monthCells_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("weeks");
        QTest::newRow("October 1582") << "1582" << 1582 << 10
                                      << "1,2,3,4,15,16,17 18,19,20,21,22,23,24 25,26,27,28,29,30,31";
        QTest::newRow("September 1752") << "1752" << 1752 << 9
                                        << "0,1,2,14,15,16,17 18,19,20,21,22,23,24 25,26,27,28,29,30,0";
        QTest::newRow("February 1918 in Russia")
            << "RU" << 1918 << 2 << "0,0,0,14,15,16,17 18,19,20,21,22,23,24 25,26,27,28,0,0,0";
        QTest::newRow("April 9000, left out") << "9000-06-01" << 9000 << 4 << "";
        QTest::newRow("Julian October 1582") << "julian" << 1582 << 10
                                             << "1,2,3,4,5,6,7 8,9,10,11,12,13,14 15,16,17,18,19,20,21 "
                                                "22,23,24,25,26,27,28 29,30,31,0,0,0,0";
        QTest::newRow("Gregorian April 2024") << "gregorian" << 2024 << 4
                                              << "1,2,3,4,5,6,7 8,9,10,11,12,13,14 15,16,17,18,19,20,21 "
                                                 "22,23,24,25,26,27,28 29,30,0,0,0,0,0";
    }
    void monthCells()
    {
        QFETCH(QString, system);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, weeks);
        const engine::MonthCells cells = named(system).monthCells(year, month);
        QCOMPARE(QString::fromStdString(weeksOf(cells)), weeks);
        // The first row holds a day.
        QCOMPARE(std::any_of(cells.begin(), cells.begin() + 7, [](int day) { return day > 0; }), !weeks.isEmpty());
    }
    void ownCellsAreTheLayouts()
    {
        const engine::MonthCells cells = CalendarSystem::temporia().monthCells(2024, 4);
        const engine::MonthLayout l = engine::layout(engine::selectionOf(2024, 4));
        QCOMPARE(l.startCell, 7);
        for (int cell = 0; cell < engine::cellCount; ++cell)
            QCOMPARE(static_cast<int>(cells[static_cast<std::size_t>(cell)]), l.dayAt(cell));
    }

    void otherStyle_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("other");
        QTest::newRow("Julian 4 Oct 1582") << "julian"
                                           << "1582-10-04"
                                           << "1582-10-14";
        QTest::newRow("1582: 15 Oct") << "1582"
                                      << "1582-10-15"
                                      << "1582-10-05";
        QTest::newRow("1582: 4 Oct, Julian already") << "1582"
                                                     << "1582-10-04"
                                                     << "1582-10-04";
        QTest::newRow("1752: 14 Sep") << "1752"
                                      << "1752-09-14"
                                      << "1752-09-03";
        QTest::newRow("Gregorian 1 Jan 0") << "gregorian"
                                           << "0000-01-01"
                                           << "0000-01-03";
        QTest::newRow("Julian 1 Jan 0: the year -1") << "julian"
                                                     << "0000-01-01"
                                                     << "none";
        QTest::newRow("Julian 31 Dec 9999: the year 10000") << "julian"
                                                            << "9999-12-31"
                                                            << "none";
        QTest::newRow("Gregorian 31 Dec 9999") << "gregorian"
                                               << "9999-12-31"
                                               << "9999-10-19";
        QTest::newRow("this program's 1 Mar 3200") << "temporia"
                                                   << "3200-03-01"
                                                   << "3200-02-07";
    }
    void otherStyle()
    {
        QFETCH(QString, system);
        QFETCH(QString, date);
        QFETCH(QString, other);
        QCOMPARE(shown(named(system).otherStyle(dateFrom(date))), other);
    }

    // The Thursday rule counts the weeks a year has: 1752 under its switch
    // has eleven days less, so September's weeks are one fewer than Gregorian ISO weeks.
    void weeksAcrossASwitch()
    {
        const CalendarSystem s1752 = named(QStringLiteral("1752"));
        QCOMPARE(s1752.week({1752, 9, 2}), (engine::IsoWeek{1752, 36}));
        QCOMPARE(s1752.week({1752, 9, 14}), (engine::IsoWeek{1752, 36}));
        QCOMPARE(s1752.week({1752, 12, 31}), (engine::IsoWeek{1752, 51}));
        QCOMPARE(CalendarSystem::gregorian().week({1752, 9, 14}), (engine::IsoWeek{1752, 37}));
        QCOMPARE(CalendarSystem::julian().week({0, 1, 1}), (engine::IsoWeek{0, 1}));
        QCOMPARE(CalendarSystem::gregorian().week({0, 1, 1}), (engine::IsoWeek{-1, 52}));
    }

    void knownEasters_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("orthodox");
        QTest::addColumn<QString>("easter");
        QTest::newRow("2026") << "gregorian" << 2026 << false << "2026-04-05";
        QTest::newRow("2026, Orthodox") << "gregorian" << 2026 << true << "2026-04-12";
        QTest::newRow("2026, Orthodox, Julian") << "julian" << 2026 << true << "2026-03-30";
        QTest::newRow("2026 in Russia") << "RU" << 2026 << true << "2026-04-12";
        QTest::newRow("1818, the earliest") << "gregorian" << 1818 << false << "1818-03-22";
        QTest::newRow("1943, the latest") << "gregorian" << 1943 << false << "1943-04-25";
        QTest::newRow("1582, Julian computus") << "1582" << 1582 << false << "1582-04-15";
        QTest::newRow("1582, shown Gregorian") << "gregorian" << 1582 << false << "1582-04-25";
        QTest::newRow("1700 before Britain's switch") << "GB" << 1700 << false << "1700-03-31";
        QTest::newRow("326") << "julian" << 326 << false << "0326-04-03";
        QTest::newRow("325: none") << "julian" << 325 << false << "none";
        QTest::newRow("2100, Orthodox in May") << "gregorian" << 2100 << true << "2100-05-02";
        // A day later than the Gregorian 26 March: see thirtyTwoHundredYears.
        QTest::newRow("3200, this program's") << "temporia" << 3200 << false << "3200-03-27";
        QTest::newRow("3200, Gregorian") << "gregorian" << 3200 << false << "3200-03-26";
    }
    void knownEasters()
    {
        QFETCH(QString, system);
        QFETCH(int, year);
        QFETCH(bool, orthodox);
        QFETCH(QString, easter);
        QCOMPARE(shown(engine::easterSunday(year, orthodox ? engine::Computus::Orthodox : engine::Computus::Western,
                                            named(system))),
                 easter);
    }

    void feastsFromEaster()
    {
        const CalendarSystem gregorian = CalendarSystem::gregorian();
        QCOMPARE(engine::westernFeast(2026, engine::Feast::GoodFriday, gregorian), std::optional<Date>({2026, 4, 3}));
        QCOMPARE(engine::westernFeast(2026, engine::Feast::Ascension, gregorian), std::optional<Date>({2026, 5, 14}));
        QCOMPARE(engine::westernFeast(2026, engine::Feast::Pentecost, gregorian), std::optional<Date>({2026, 5, 24}));
        // Across the switch of 1582: Good Friday two days before Easter is
        // still Friday in the Julian calendar that year.
        QCOMPARE(engine::westernFeast(1582, engine::Feast::GoodFriday, named(QStringLiteral("1582"))),
                 std::optional<Date>({1582, 4, 13}));
        QCOMPARE(engine::westernFeast(325, engine::Feast::Pentecost, gregorian), std::optional<Date>());
    }

    // Every year from 326 in every calendar: a Sunday of that calendar,
    // 22 March to 25 April in the computus' own calendar; in this program's
    // calendar a day later in 3200, 6400 and 9600 (Western Easter, by then
    // Gregorian: the Gregorian dates' day before).
    void everyEaster_data() { everyDay_data(); }
    void everyEaster()
    {
        QFETCH(QString, system);
        const CalendarSystem calendar = named(system);
        for (int year = engine::firstEasterYear; year <= engine::lastYear; ++year) {
            for (const engine::Computus computus : {engine::Computus::Western, engine::Computus::Orthodox}) {
                const std::optional<Date> easter = engine::easterSunday(year, computus, calendar);
                const QString where = QStringLiteral("%1 %2").arg(year).arg(computus == engine::Computus::Western);
                QVERIFY2(easter && calendar.isValid(*easter) && easter->year == year, qPrintable(where));
                QVERIFY2(calendar.weekday(*easter) == 7, qPrintable(where));
                const bool gregorianComputus = computus == engine::Computus::Western && year >= 1583;
                const CalendarSystem own = gregorianComputus ? CalendarSystem::gregorian() : CalendarSystem::julian();
                const std::optional<Date> computusDate = own.dateOf(calendar.jdn(*easter));
                QCOMPARE(computusDate, engine::computusDate(year, computus));
                const Date &c = *computusDate;
                QVERIFY2((c.month == 3 && c.day >= 22) || (c.month == 4 && c.day <= 25), qPrintable(where));
                if (calendar == CalendarSystem::temporia() && gregorianComputus && year % 3200 == 0)
                    QCOMPARE(*easter, (Date{year, computusDate->month, computusDate->day + 1}));
            }
        }
    }

    void namesOfCalendars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("firstGregorianDay"); // for a switch
        for (const char *name : {"temporia", "TEMPORIA", "gregorian", "Julian"})
            QTest::newRow(name) << name << true << "";
        QTest::newRow("1582") << "1582" << true << "1582-10-15";
        QTest::newRow("1752") << "1752" << true << "1752-09-14";
        QTest::newRow("a day") << "1918-02-14" << true << "1918-02-14";
        QTest::newRow("a day, short") << "1918-2-14" << true << "1918-02-14";
        QTest::newRow("1 March 200") << "0200-03-01" << true << "0200-03-01";
        QTest::newRow("gb") << "gb" << true << "1752-09-14";
        QTest::newRow("GR, history's") << "GR" << true << "1923-03-01";
        QTest::newRow("LI, Lithuania") << "li" << true << "1918-02-15";
        QTest::newRow("28 February 200: dates twice") << "0200-02-28" << false << "";
        QTest::newRow("29 February 1900") << "1900-02-29" << false << "";
        QTest::newRow("month 13") << "1582-13-01" << false << "";
        QTest::newRow("year 10000") << "10000-01-01" << false << "";
        QTest::newRow("a year alone") << "1583" << false << "";
        QTest::newRow("unknown code") << "XX" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("list") << "list" << false << "";
    }
    void namesOfCalendars()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(QString, firstGregorianDay);
        const std::optional<CalendarSystem> system = engine::calendarNamed(name.toStdString());
        QCOMPARE(system.has_value(), known);
        QCOMPARE(system && system->kind() == CalendarSystem::Kind::Switched ? shown(system->firstGregorianDay())
                                                                            : QString(),
                 firstGregorianDay);
    }

    // Every row makes a switch; codes in order, two capitals, once each.
    void reformTable()
    {
        const auto table = engine::reforms();
        QVERIFY(table.size() >= 34);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const engine::Reform &r = table[i];
            QVERIFY2(CalendarSystem::switchedOn(r.firstGregorianDay), r.code.data());
            QVERIFY(r.code.size() == 2 && std::isupper(r.code[0]) && std::isupper(r.code[1]));
            QVERIFY(i == 0 || table[i - 1].code < r.code);
            QCOMPARE(engine::reformOf(r.code), &r);
        }
    }

    // Every month of the years 1-9999 as ncal lays it out: the text's weeks
    // and the window's cells, in ncalmonths.py's lines. ncal's -s IT is
    // Gregorian from 1583 on, as the Gregorian calendar. Countries only where
    // this program's table and ncal's agree.
    void monthsAsNcalHasThem_data()
    {
        QTest::addColumn<QStringList>("systems");
        QTest::addColumn<QStringList>("ncal");
        QTest::newRow("julian") << QStringList{"julian"} << QStringList{"-J"};
        QTest::newRow("1582, gregorian") << QStringList{"1582", "gregorian"} << QStringList{"-s", "IT"};
        QTest::newRow("1752") << QStringList{"1752"} << QStringList{"-s", "GB"};
        for (const char *code : {"SE", "RU", "BG"})
            QTest::newRow(code) << QStringList{code} << QStringList{"-s", code};
    }
    void monthsAsNcalHasThem()
    {
        QFETCH(QStringList, systems);
        QFETCH(QStringList, ncal);
        const QList<QByteArray> lines = runPython(QStringList{QStringLiteral(NCALMONTHS_PY)} + ncal);
        QCOMPARE(lines.size(), 119988);
        for (const QString &system : systems) {
            engine::TextOptions options;
            options.calendar = named(system);
            const int from = options.calendar == CalendarSystem::gregorian() ? 1583 : 1;
            int differing = 0;
            QByteArray first;
            for (const QByteArray &line : lines) {
                const std::string_view expected(line.data(), static_cast<std::size_t>(line.size()));
                const std::size_t afterYear = expected.find(' ');
                const std::size_t afterMonth = expected.find(' ', afterYear + 1);
                int year = 0;
                int month = 0;
                std::from_chars(expected.data(), expected.data() + afterYear, year);
                std::from_chars(expected.data() + afterYear + 1, expected.data() + afterMonth, month);
                if (year < from)
                    continue;
                const std::string text = weeksOf(engine::monthText(year, month, options));
                const std::string cells = weeksOf(options.calendar.monthCells(year, month));
                if ((text != expected.substr(afterMonth + 1) || cells != text) && differing++ == 0)
                    first = QByteArray::fromStdString(text)
                                .append(" (text), ")
                                .append(cells)
                                .append(" (cells), ncal: " + line);
            }
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 differ, the first %3")
                                                    .arg(system)
                                                    .arg(differing)
                                                    .arg(QString::fromLatin1(first))));
        }
    }

    // ncal's Easter dates: up to 1582 Julian dates, from 1583 Gregorian
    // ones, for the Western and the Orthodox Easter alike.
    void eastersAsNcalHasThem()
    {
        const QList<QByteArray> lines =
            runPython({QStringLiteral(NCALEASTER_PY), QStringLiteral("326"), QStringLiteral("3199")});
        QCOMPARE(lines.size(), 3199 - 326 + 1);
        for (const QByteArray &line : lines) {
            const int year = line.left(line.indexOf(' ')).toInt();
            const CalendarSystem shown = year < 1583 ? CalendarSystem::julian() : CalendarSystem::gregorian();
            const QString got = QStringLiteral("%1 %2 %3")
                                    .arg(year)
                                    .arg(::shown(engine::easterSunday(year, engine::Computus::Western, shown)),
                                         ::shown(engine::easterSunday(year, engine::Computus::Orthodox, shown)));
            QCOMPARE(got, QString::fromLatin1(line));
        }
    }
};

QTEST_APPLESS_MAIN(TestSystems)
#include "tst_systems.moc"

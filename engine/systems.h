// Calendar systems: this program's own calendar (the default, calendar.h and
// days.h), the proleptic Gregorian and Julian calendars, and the Julian
// calendar switched to the Gregorian one from a given day, as countries did
// between 1582 and 1926 (reforms.h has their days).
//
// Each system names days by dates with years 0 to 9999 (year 0 is the year
// before 1, as astronomers count) and converts them to and from the Julian Day
// Number (JDN), the day count of historians and astronomers: JDN 2299161 is
// Friday 15 October 1582 in the Gregorian calendar, the day after Thursday
// 4 October 1582 in the Julian one. Weekdays, days of the year, weeks and
// distances are worked out on day numbers. A date a system does not have is
// not valid in it: 5 to 14 October 1582 under the switch of 1582, 29 February
// 1700 in the Gregorian calendar.
//
// This program's calendar is the Gregorian one with every 3200th year common:
// from 1 March of 0, 3200, 6400 and 9600 its dates name the day before the
// Gregorian date of the same name (its 1 March 3200 is the Gregorian
// 29 February 3200, a Monday in both), and the Gregorian 31 December of those
// years has no date in it. Its weekdays, days of the year and ISO weeks are
// days.h's; its grid is layout()'s.
//
// The grid: 42 cells, six weeks Monday to Sunday, holding day numbers (0 for
// an empty cell). This program's calendar has layout()'s, whose leap shift
// may put the 1st in cell 7. The other systems put the month's first day in
// the first row at its weekday's column and each later day in the next cell,
// so that a month with a gap runs on by weekday without a break: October 1582
// under the switch of 1582 holds 1 to 4 and then 15 to 31, Thursday 4 beside
// Friday 15.
//
// Pure C++20, no Qt and no I/O, like the rest of the engine.
#pragma once

#include "calendar.h"
#include "days.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// The Julian Day Number of a day.
using Jdn = std::int32_t;

// Every fourth year, year 0 included.
[[nodiscard]] constexpr bool isJulianLeapYear(int year)
{
    return year % 4 == 0;
}

// Dates of the proleptic calendars, any year from -4800 on (no range check):
// the conversions the systems are built on.
[[nodiscard]] Jdn jdnOfGregorian(const Date &d);
[[nodiscard]] Jdn jdnOfJulian(const Date &d);
[[nodiscard]] Date gregorianDateOf(Jdn jdn);
[[nodiscard]] Date julianDateOf(Jdn jdn);

// Days of the month in the Gregorian and Julian calendars.
[[nodiscard]] int gregorianMonthLength(int year, int month);
[[nodiscard]] int julianMonthLength(int year, int month);

// 1 = Monday ... 7 = Sunday: JDN 0 was a Monday.
[[nodiscard]] constexpr int weekdayOf(Jdn jdn)
{
    return jdn % 7 + 1;
}

// The days a month has: 1 to lastBeforeGap, then firstAfterGap to length.
// A month without a gap has all of them before it; a month that a switch
// starts late (February 1918 in Russia: 14 to 28) none.
struct MonthDays {
    int lastBeforeGap = 0;
    int firstAfterGap = 1;
    int length = 0; // of the month in the calendar of its last day

    [[nodiscard]] constexpr bool has(int day) const
    {
        return (day >= 1 && day <= lastBeforeGap) || (day >= firstAfterGap && day <= length);
    }
    [[nodiscard]] constexpr int count() const { return lastBeforeGap + length - firstAfterGap + 1; }
    [[nodiscard]] constexpr int first() const { return lastBeforeGap > 0 ? 1 : firstAfterGap; }
    [[nodiscard]] constexpr int last() const { return length >= firstAfterGap ? length : lastBeforeGap; }
};

using MonthCells = std::array<std::uint8_t, cellCount>; // day numbers, 0 for an empty cell

struct YearMonth {
    int year = 0;
    int month = 1; // 1-12

    friend constexpr bool operator==(const YearMonth &, const YearMonth &) = default;
};

class CalendarSystem {
public:
    enum class Kind : std::uint8_t {
        Temporia,  // this program's calendar
        Gregorian, // proleptic, no 3200 rule
        Julian,    // proleptic, a leap year every fourth year
        Switched,  // Julian, then Gregorian from the switch's first day
    };

    constexpr CalendarSystem() = default;
    [[nodiscard]] static constexpr CalendarSystem temporia() { return {}; }
    [[nodiscard]] static constexpr CalendarSystem gregorian() { return CalendarSystem(Kind::Gregorian); }
    [[nodiscard]] static constexpr CalendarSystem julian() { return CalendarSystem(Kind::Julian); }
    // Julian up to the day before `firstGregorianDay`, Gregorian from it on.
    // None unless that is a Gregorian date of 0 to 9999 after the Julian date
    // of the day before it: from 1 March 200 on, where the Gregorian dates
    // stopped running behind the Julian ones; a switch before that would name
    // some days twice.
    [[nodiscard]] static std::optional<CalendarSystem> switchedOn(const Date &firstGregorianDay);

    [[nodiscard]] constexpr Kind kind() const { return m_kind; }
    // The switch's first Gregorian day, and the Julian day before it (Switched only).
    [[nodiscard]] constexpr Date firstGregorianDay() const { return m_firstGregorian; }
    [[nodiscard]] constexpr Date lastJulianDay() const { return m_lastJulian; }

    [[nodiscard]] bool isValid(const Date &d) const;
    [[nodiscard]] MonthDays monthDays(int year, int month) const;
    // How many days the month has: 28 to 31, fewer across a switch (0 for a
    // month a long switch leaves out, such as April 9000 by a switch in June).
    [[nodiscard]] int daysInMonth(int year, int month) const;
    [[nodiscard]] int daysInYear(int year) const;

    // The day number of a valid date, and the date of a day number (none
    // outside the years 0-9999 and for the Gregorian 31 December of 3200,
    // 6400 and 9600 in this program's calendar).
    [[nodiscard]] Jdn jdn(const Date &d) const;
    [[nodiscard]] std::optional<Date> dateOf(Jdn jdn) const;
    [[nodiscard]] std::optional<Date> addDays(const Date &d, int days) const;
    // The next and the previous day the calendar has.
    [[nodiscard]] std::optional<Date> nextDay(const Date &d) const;
    [[nodiscard]] std::optional<Date> previousDay(const Date &d) const;

    // Of a valid date: 1 = Monday ... 7 = Sunday, the grid's column.
    [[nodiscard]] int weekday(const Date &d) const;
    // 1 for the year's first day, counting the days the year has.
    [[nodiscard]] int dayOfYear(const Date &d) const;
    // The week of the Thursday rule, in the days the calendar has: weeks run
    // Monday to Sunday and belong to the year of their Thursday, week 1 holds
    // the year's first Thursday. In the Gregorian calendar the ISO 8601 week.
    [[nodiscard]] IsoWeek week(const Date &d) const;

    // Where the month stands in the window's 42 cells and which days it has:
    // the cell of its first day (layout()'s start cell in this program's
    // calendar) and its days; no more work than that, for every drawing.
    struct MonthStart {
        int startCell = 0;
        MonthDays days;
    };
    [[nodiscard, gnu::always_inline]] inline MonthStart monthStart(int year, int month) const;
    // The month's days in the window's 42 cells (see above).
    [[nodiscard]] MonthCells monthCells(int year, int month) const;

    // The months around `m` that have days, none past January 0 or December 9999.
    [[nodiscard]] std::optional<YearMonth> nextMonth(YearMonth m) const;
    [[nodiscard]] std::optional<YearMonth> previousMonth(YearMonth m) const;
    // Day `day` of the month, or where the month has not got it the next day
    // it has, or its last: where a step by months lands (31 January + one
    // month = 28 February; 10 September 1752 under the switch of 1752 is the
    // 14th). None for a month without days.
    [[nodiscard]] std::optional<Date> dayIn(YearMonth m, int day) const;

    // The same day in the other calendar of Old Style and New Style: under the
    // Julian calendar the Gregorian date, under every other system the Julian
    // one. None outside the years 0-9999 (the Julian date of 1 January 0 is
    // in the year -1).
    [[nodiscard]] std::optional<Date> otherStyle(const Date &d) const;

    friend constexpr bool operator==(const CalendarSystem &, const CalendarSystem &) = default;

private:
    constexpr explicit CalendarSystem(Kind kind)
        : m_kind(kind)
    {
    }
    // monthStart() of a month a switch falls in or leaves out.
    [[nodiscard]] MonthStart switchMonthStart(int year, int month) const;
    // Which of the proleptic calendars names date `d` (Switched: by the switch).
    [[nodiscard]] bool isGregorianDate(const Date &d) const;
    // The year's first day (any year: the Thursday rule looks at -1 and 10000).
    [[nodiscard]] Date firstDayOf(int year) const;
    // The date of a day number in that calendar, any year (this program's
    // calendar: the Gregorian date).
    [[nodiscard]] Date anyDateOf(Jdn jdn) const;

    Kind m_kind = Kind::Temporia;
    Date m_firstGregorian{};
    Date m_lastJulian{};
    Jdn m_switch = 0; // JDN of m_firstGregorian
};

namespace detail {

// The day number of the 1st of a month, in the Gregorian or the Julian
// calendar (the formulas of jdnOfGregorian and jdnOfJulian, for day 1).
[[nodiscard]] constexpr Jdn firstOfMonth(int year, int month, bool gregorian)
{
    const int a = (14 - month) / 12;
    const int y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    const int days = 1 + (153 * m + 2) / 5 + 365 * y + y / 4;
    return gregorian ? days - y / 100 + y / 400 - 32045 : days - 32083;
}

// The years of a calendar's weekday cycle (400 Gregorian years are 20,871
// weeks, 28 Julian years 1,461): bits 0-2 the column of 1 January (0 for
// Monday), bit 3 set for a leap year. A month then costs two lookups.
template <int Cycle, bool Gregorian>
inline constexpr auto yearsOfCycle = [] {
    std::array<std::uint8_t, Cycle> years{};
    for (int y = 0; y < Cycle; ++y) {
        const bool leap = Gregorian ? isGregorianLeapYear(y) : y % 4 == 0;
        years[static_cast<std::size_t>(y)] =
            static_cast<std::uint8_t>(firstOfMonth(y, 1, Gregorian) % 7 + (leap ? 8 : 0));
    }
    return years;
}();

} // namespace detail

// Here, where every drawing can have it without a call: every month by two
// lookups, only a switch's own months out of line.
CalendarSystem::MonthStart CalendarSystem::monthStart(int year, int month) const
{
    bool gregorian = true;
    switch (m_kind) {
    case Kind::Temporia: {
        // layout()'s by the same lookups: its 1 January is the Gregorian one,
        // and its leap shift comes after the weekday is brought into 0-6, so
        // a leap year's month from March that starts on a Monday starts in
        // cell 7. The 3200 rule is isLeapYear's.
        const int year0 = detail::yearsOfCycle<400, true>[static_cast<std::size_t>(year - 400 * ((year * 5243) >> 21))];
        const bool leap = year0 >= 8 && isLeapYear(year);
        const auto index = static_cast<std::size_t>(month - 1);
        int column = (year0 & 7) + monthCode[index];
        if (column >= 7)
            column -= 7;
        const int length = dayCount(static_cast<std::int16_t>(index), leap);
        return {column + (leap && month > 2 ? 1 : 0), {length, length + 1, length}};
    }
    case Kind::Gregorian:
        break;
    case Kind::Julian:
        gregorian = false;
        break;
    case Kind::Switched: {
        const int at = year * 16 + month;
        if (at < m_lastJulian.year * 16 + m_lastJulian.month)
            gregorian = false;
        else if (at <= m_firstGregorian.year * 16 + m_firstGregorian.month)
            return switchMonthStart(year, month);
        break;
    }
    }
    // The remainders by multiplication, exact for the years 0-9999 (a build
    // for size would divide).
    const int year0 =
        gregorian ? detail::yearsOfCycle<400, true>[static_cast<std::size_t>(year - 400 * ((year * 5243) >> 21))]
                  : detail::yearsOfCycle<28, false>[static_cast<std::size_t>(year - 28 * ((year * 9363) >> 18))];
    const bool leap = year0 >= 8;
    const auto index = static_cast<std::size_t>(month - 1);
    int column = (year0 & 7) + monthCode[index] + (leap && month > 2 ? 1 : 0);
    if (column >= 7)
        column -= 7;
    const int length = dayCount(static_cast<std::int16_t>(index), leap);
    return {column, {length, length + 1, length}};
}

} // namespace engine

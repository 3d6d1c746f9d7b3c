#include "systems.h"

#include <algorithm>

namespace engine {
namespace {

// The years of this program's calendar whose dates from 1 March on name the
// day before the Gregorian date of the same name: the Gregorian leap years it
// makes common.
constexpr bool isCommonGregorianLeapYear(int year)
{
    return isGregorianLeapYear(year) && !isLeapYear(year);
}

// Dates and months in their order, as numbers.
constexpr int order(const Date &d)
{
    return (d.year * 16 + d.month) * 32 + d.day;
}

constexpr int order(const YearMonth &m)
{
    return m.year * 12 + m.month;
}

constexpr bool inYears(const Date &d)
{
    return d.year >= firstYear && d.year <= lastYear;
}

constexpr MonthDays wholeMonth(int length)
{
    return {length, length + 1, length};
}

// Month and year counted from March, so that the leap day comes last: the
// usual form of the day-number formulas (Richards, "Mapping Time").
struct FromMarch {
    int year;  // the year + 4800, whose March begins it
    int month; // 0 = March ... 11 = February
};

constexpr FromMarch fromMarch(const Date &d)
{
    const int a = (14 - d.month) / 12; // 1 for January and February
    return {d.year + 4800 - a, d.month + 12 * a - 3};
}

constexpr Date fromMarchBack(int yearFrom4800, int dayOfYearFromMarch)
{
    const int m = (5 * dayOfYearFromMarch + 2) / 153;
    const int day = dayOfYearFromMarch - (153 * m + 2) / 5 + 1;
    return {yearFrom4800 - 4800 + m / 10, m + 3 - 12 * (m / 10), day};
}

} // namespace

Jdn jdnOfGregorian(const Date &d)
{
    const auto [y, m] = fromMarch(d);
    return d.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

Jdn jdnOfJulian(const Date &d)
{
    const auto [y, m] = fromMarch(d);
    return d.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

Date gregorianDateOf(Jdn jdn)
{
    const int a = jdn + 32044;
    const int centuries = (4 * a + 3) / 146097; // 400-year cycles count 4 centuries
    const int c = a - 146097 * centuries / 4;
    const int years = (4 * c + 3) / 1461;
    const int e = c - 1461 * years / 4;
    return fromMarchBack(100 * centuries + years, e);
}

Date julianDateOf(Jdn jdn)
{
    const int c = jdn + 32082;
    const int years = (4 * c + 3) / 1461;
    const int e = c - 1461 * years / 4;
    return fromMarchBack(years, e);
}

int gregorianMonthLength(int year, int month)
{
    return dayCount(static_cast<std::int16_t>(month - 1), isGregorianLeapYear(year));
}

int julianMonthLength(int year, int month)
{
    return dayCount(static_cast<std::int16_t>(month - 1), isJulianLeapYear(year));
}

std::optional<CalendarSystem> CalendarSystem::switchedOn(const Date &firstGregorianDay)
{
    const Date &d = firstGregorianDay;
    if (!inYears(d) || d.month < 1 || d.month > 12 || d.day < 1 || d.day > gregorianMonthLength(d.year, d.month))
        return std::nullopt;
    CalendarSystem system(Kind::Switched);
    system.m_firstGregorian = d;
    system.m_switch = jdnOfGregorian(d);
    system.m_lastJulian = julianDateOf(system.m_switch - 1);
    if (order(system.m_lastJulian) >= order(d) || system.m_lastJulian.year < firstYear)
        return std::nullopt;
    return system;
}

bool CalendarSystem::isGregorianDate(const Date &d) const
{
    switch (m_kind) {
    case Kind::Julian:
        return false;
    case Kind::Switched:
        return order(d) >= order(m_firstGregorian);
    case Kind::Temporia:
    case Kind::Gregorian:
        break;
    }
    return true;
}

bool CalendarSystem::isValid(const Date &d) const
{
    if (m_kind == Kind::Temporia)
        return engine::isValid(d);
    return inYears(d) && d.month >= 1 && d.month <= 12 && monthDays(d.year, d.month).has(d.day);
}

MonthDays CalendarSystem::monthDays(int year, int month) const
{
    switch (m_kind) {
    case Kind::Temporia:
        return wholeMonth(engine::daysInMonth(year, month));
    case Kind::Gregorian:
        return wholeMonth(gregorianMonthLength(year, month));
    case Kind::Julian:
        return wholeMonth(julianMonthLength(year, month));
    case Kind::Switched:
        break;
    }
    const YearMonth shown{year, month};
    const YearMonth lastJulian{m_lastJulian.year, m_lastJulian.month};
    const YearMonth firstGregorian{m_firstGregorian.year, m_firstGregorian.month};
    if (order(shown) < order(lastJulian))
        return wholeMonth(julianMonthLength(year, month));
    if (order(shown) > order(firstGregorian))
        return wholeMonth(gregorianMonthLength(year, month));
    // The switch's month or months, and those it leaves out between them.
    MonthDays days;
    days.length = shown == firstGregorian ? gregorianMonthLength(year, month) : julianMonthLength(year, month);
    days.lastBeforeGap = shown == lastJulian ? m_lastJulian.day : 0;
    days.firstAfterGap = shown == firstGregorian ? m_firstGregorian.day : days.length + 1;
    return days;
}

int CalendarSystem::daysInMonth(int year, int month) const
{
    return monthDays(year, month).count();
}

int CalendarSystem::daysInYear(int year) const
{
    int days = 0;
    for (int month = 1; month <= 12; ++month)
        days += daysInMonth(year, month);
    return days;
}

Jdn CalendarSystem::jdn(const Date &d) const
{
    if (m_kind == Kind::Temporia)
        return jdnOfGregorian(d) - (d.month >= 3 && isCommonGregorianLeapYear(d.year) ? 1 : 0);
    return isGregorianDate(d) ? jdnOfGregorian(d) : jdnOfJulian(d);
}

Date CalendarSystem::firstDayOf(int year) const
{
    // A switch may leave out January, even February (in 9000 from 15 February).
    int month = 1;
    while (month < 12 && daysInMonth(year, month) == 0)
        ++month;
    return {year, month, monthDays(year, month).first()};
}

Date CalendarSystem::anyDateOf(Jdn jdn) const
{
    switch (m_kind) {
    case Kind::Julian:
        return julianDateOf(jdn);
    case Kind::Switched:
        return jdn < m_switch ? julianDateOf(jdn) : gregorianDateOf(jdn);
    case Kind::Temporia:
    case Kind::Gregorian:
        break;
    }
    return gregorianDateOf(jdn);
}

std::optional<Date> CalendarSystem::dateOf(Jdn jdn) const
{
    Date d = anyDateOf(jdn);
    if (m_kind == Kind::Temporia && isCommonGregorianLeapYear(d.year) && order(d) > order(Date{d.year, 2, 28})) {
        if (d.month == 12 && d.day == 31)
            return std::nullopt;
        d = gregorianDateOf(jdn + 1);
    }
    if (!inYears(d))
        return std::nullopt;
    return d;
}

std::optional<Date> CalendarSystem::addDays(const Date &d, int days) const
{
    // This program's calendar counts its own days: the day after its
    // 31 December 3200 is 1 January 3201, though the Gregorian 31 December
    // 3200 lies between them.
    if (m_kind == Kind::Temporia) {
        const Date moved = engine::addDays(d, days);
        return engine::isValid(moved) ? std::optional<Date>(moved) : std::nullopt;
    }
    return dateOf(jdn(d) + days);
}

std::optional<Date> CalendarSystem::nextDay(const Date &d) const
{
    return addDays(d, 1);
}

std::optional<Date> CalendarSystem::previousDay(const Date &d) const
{
    return addDays(d, -1);
}

int CalendarSystem::weekday(const Date &d) const
{
    return weekdayOf(jdn(d));
}

int CalendarSystem::dayOfYear(const Date &d) const
{
    if (m_kind == Kind::Temporia)
        return engine::dayOfYear(d);
    return jdn(d) - jdn(firstDayOf(d.year)) + 1;
}

IsoWeek CalendarSystem::week(const Date &d) const
{
    if (m_kind == Kind::Temporia)
        return isoWeek(d);
    const Jdn thursday = jdn(d) - weekdayOf(jdn(d)) + 4;
    // Its year may be -1 or 10000: the calendars run on past 0-9999 here.
    const Date t = anyDateOf(thursday);
    const Jdn first = jdn(firstDayOf(t.year));
    const Jdn firstThursday = first + (11 - weekdayOf(first)) % 7;
    return {t.year, (thursday - firstThursday) / 7 + 1};
}

CalendarSystem::MonthStart CalendarSystem::switchMonthStart(int year, int month) const
{
    const MonthDays days = monthDays(year, month);
    if (days.count() == 0)
        return {0, days};
    return {weekday({year, month, days.first()}) - 1, days};
}

MonthCells CalendarSystem::monthCells(int year, int month) const
{
    MonthCells cells{};
    const auto [start, days] = monthStart(year, month);
    if (days.count() == 0)
        return cells;
    auto cell = static_cast<std::size_t>(start);
    // Days of one month are consecutive day numbers, a gap or not.
    for (int day = 1; day <= days.lastBeforeGap; ++day)
        cells[cell++] = static_cast<std::uint8_t>(day);
    for (int day = days.firstAfterGap; day <= days.length; ++day)
        cells[cell++] = static_cast<std::uint8_t>(day);
    return cells;
}

std::optional<YearMonth> CalendarSystem::nextMonth(YearMonth m) const
{
    do {
        m = m.month == 12 ? YearMonth{m.year + 1, 1} : YearMonth{m.year, m.month + 1};
        if (m.year > lastYear)
            return std::nullopt;
    } while (daysInMonth(m.year, m.month) == 0);
    return m;
}

std::optional<YearMonth> CalendarSystem::previousMonth(YearMonth m) const
{
    do {
        m = m.month == 1 ? YearMonth{m.year - 1, 12} : YearMonth{m.year, m.month - 1};
        if (m.year < firstYear)
            return std::nullopt;
    } while (daysInMonth(m.year, m.month) == 0);
    return m;
}

std::optional<Date> CalendarSystem::dayIn(YearMonth m, int day) const
{
    const MonthDays days = monthDays(m.year, m.month);
    if (days.count() == 0)
        return std::nullopt;
    for (int d = std::max(day, 1); d <= days.length; ++d) {
        if (days.has(d))
            return Date{m.year, m.month, d};
    }
    return Date{m.year, m.month, days.last()};
}

std::optional<Date> CalendarSystem::otherStyle(const Date &d) const
{
    const Jdn day = jdn(d);
    const Date other = m_kind == Kind::Julian ? gregorianDateOf(day) : julianDateOf(day);
    if (!inYears(other))
        return std::nullopt;
    return other;
}

} // namespace engine

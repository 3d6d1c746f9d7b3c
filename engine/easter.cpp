#include "easter.h"

namespace engine {
namespace {

// The Julian computus (Meeus, "Astronomical Algorithms", ch. 8): the paschal
// full moon from the year's place in the 19-year cycle, then the Sunday after it.
Date julianComputus(int year)
{
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int f = d + e + 114;
    return {year, f / 31, f % 31 + 1};
}

// The Gregorian computus (the anonymous algorithm, Meeus ch. 8), with its
// corrections of the moon (`g`) and of the leap days left out (`d`, `e`).
Date gregorianComputus(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {year, n / 31, n % 31 + 1};
}

bool isGregorianComputus(int year, Computus computus)
{
    return computus == Computus::Western && year >= 1583;
}

} // namespace

std::optional<Date> computusDate(int year, Computus computus)
{
    if (year < firstEasterYear || year > lastYear)
        return std::nullopt;
    return isGregorianComputus(year, computus) ? gregorianComputus(year) : julianComputus(year);
}

std::optional<Jdn> easterDay(int year, Computus computus)
{
    const std::optional<Date> date = computusDate(year, computus);
    if (!date)
        return std::nullopt;
    return isGregorianComputus(year, computus) ? jdnOfGregorian(*date) : jdnOfJulian(*date);
}

std::optional<Date> easterSunday(int year, Computus computus, const CalendarSystem &calendar)
{
    // In this program's calendar the Gregorian Easter of 3200, 6400 and 9600
    // is named a day later: from March on those years name each day by the
    // Gregorian date of the day after, and the grid shows that date on the Sunday.
    const std::optional<Jdn> day = easterDay(year, computus);
    return day ? calendar.dateOf(*day) : std::nullopt;
}

std::optional<Date> westernFeast(int year, Feast feast, const CalendarSystem &calendar)
{
    const std::optional<Jdn> day = easterDay(year, Computus::Western);
    return day ? calendar.dateOf(*day + static_cast<int>(feast)) : std::nullopt;
}

} // namespace engine

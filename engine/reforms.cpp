#include "reforms.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// Each row: the first Gregorian day, the last Julian day before it in the
// comment, and where the date comes from. Where a country's lands changed on
// different days, the row says which it follows. Lands that kept a calendar
// of their own before (China, Japan) are shown in the Julian calendar up to
// the switch, as terminal calendars show them.
constexpr std::array<Reform, 34> table{{
    // 30 Nov 1912: the civil switch at independence, December 1912 (the
    // country's Catholics had kept the Gregorian calendar since 1583).
    {"AL", "Albania", {1912, 12, 14}},
    // 5 Oct 1583: Tyrol, Brixen and Salzburg; the other Austrian lands followed
    // on days of their own up to January 1584.
    {"AT", "Austria", {1583, 10, 16}},
    // 2 Sep 1752: the Calendar (New Style) Act 1750 (24 Geo. II c. 23), for
    // Great Britain and its dominions; Australia was settled under it.
    {"AU", "Australia", {1752, 9, 14}},
    // 14 Dec 1582: Brabant and Flanders by the edict of Francis, Duke of Anjou;
    // the provinces under Spanish rule about a week later.
    {"BE", "Belgium", {1582, 12, 25}},
    // 31 Mar 1916: the law of March 1916.
    {"BG", "Bulgaria", {1916, 4, 14}},
    // 2 Sep 1752: the Calendar (New Style) Act 1750 (Newfoundland and the
    // Hudson Bay; New France had counted Gregorian dates from its settlement).
    {"CA", "Canada", {1752, 9, 14}},
    // 31 Dec 1700: the Protestant cantons (Zurich, Bern, Basel, Schaffhausen,
    // Geneva), after the Catholic ones had changed in January 1584 (11, then
    // 22 January); the last communes of the Grisons only in 1811.
    {"CH", "Switzerland", {1701, 1, 12}},
    // 18 Dec 1911: the Republic of China's calendar from its proclamation on
    // 1 January 1912 (Sun Yat-sen), in place of the Chinese calendar.
    {"CN", "China", {1912, 1, 1}},
    // 6 Jan 1584: Bohemia and Moravia by Rudolf II's decree.
    {"CZ", "Czech Republic", {1584, 1, 17}},
    // 18 Feb 1700: the Protestant estates' "improved calendar" of the Diet of
    // Regensburg (1699); the Catholic ones had changed in 1583-1585.
    {"DE", "Germany", {1700, 3, 1}},
    // 18 Feb 1700: Denmark-Norway with the Protestant German estates.
    {"DK", "Denmark", {1700, 3, 1}},
    // 4 Oct 1582: the papal bull Inter gravissimas (24 February 1582), put in
    // force by Philip II's pragmatic.
    {"ES", "Spain", {1582, 10, 15}},
    // 17 Feb 1753: with Sweden, of which it was part.
    {"FI", "Finland", {1753, 3, 1}},
    // 9 Dec 1582: Henry III's edict.
    {"FR", "France", {1582, 12, 20}},
    // 2 Sep 1752: the Calendar (New Style) Act 1750 (24 Geo. II c. 23).
    {"GB", "United Kingdom", {1752, 9, 14}},
    // 15 Feb 1923: the state's decree of January 1923, 16 February (Julian)
    // named 1 March; the Church of Greece followed in March 1924, which is
    // the date some tables give.
    {"GR", "Greece", {1923, 3, 1}},
    // 21 Oct 1587: the law of the Diet of Pozsony (1587).
    {"HU", "Hungary", {1587, 11, 1}},
    // 16 Nov 1700: with Denmark, whose ordinance reached it that autumn.
    {"IS", "Iceland", {1700, 11, 28}},
    // 4 Oct 1582: the papal bull Inter gravissimas.
    {"IT", "Italy", {1582, 10, 15}},
    // 19 Dec 1872: the Meiji government's proclamation of 1872 (Dajokan
    // proclamation 337): 2 December of Meiji 5 in the old calendar, then
    // 1 January 1873.
    {"JP", "Japan", {1873, 1, 1}},
    // 1 Feb 1918: a day after Russia's switch, as terminal calendars (ncal)
    // have it; parts under German occupation counted Gregorian dates from
    // May 1915, and the Grand Duchy had from 1586 to 1800.
    {"LT", "Lithuania", {1918, 2, 15}},
    // 14 Dec 1582: with Brabant, by the Duke of Anjou's edict (some sources
    // give 21 December, then 1 January 1583, with the Spanish Netherlands).
    {"LU", "Luxembourg", {1582, 12, 25}},
    // 1 Feb 1918: as Lithuania, and the same caveat: Courland from May 1915.
    {"LV", "Latvia", {1918, 2, 15}},
    // 14 Dec 1582: Holland, Zeeland and Brabant by the Duke of Anjou's edict;
    // the northern provinces in 1700 and 1701.
    {"NL", "Netherlands", {1582, 12, 25}},
    // 18 Feb 1700: Denmark-Norway.
    {"NO", "Norway", {1700, 3, 1}},
    // 4 Oct 1582: the papal bull Inter gravissimas, proclaimed by Stephen Bathory.
    {"PL", "Poland", {1582, 10, 15}},
    // 4 Oct 1582: the papal bull Inter gravissimas.
    {"PT", "Portugal", {1582, 10, 15}},
    // 31 Mar 1919: the decree of 1919.
    {"RO", "Romania", {1919, 4, 14}},
    // 31 Jan 1918: the decree of the Council of People's Commissars of
    // 24 January 1918 (Julian).
    {"RU", "Russia", {1918, 2, 14}},
    // 17 Feb 1753: the royal ordinance after the Riksdag of 1751-1752.
    {"SE", "Sweden", {1753, 3, 1}},
    // 14 Dec 1583: Inner Austria (Carniola, Styria, Carinthia) by Archduke
    // Charles II's patent of 25 September 1583, carried out that December;
    // the Yugoslav switch of 1919 changed nothing here.
    {"SI", "Slovenia", {1583, 12, 25}},
    // 18 Dec 1925: Law No. 698 of 26 December 1925, ending the Rumi calendar
    // (Julian days) with the year 1925.
    {"TR", "Turkey", {1926, 1, 1}},
    // 2 Sep 1752: the Calendar (New Style) Act 1750, for the British colonies.
    {"US", "United States", {1752, 9, 14}},
    // 14 Jan 1919: the Kingdom of Serbs, Croats and Slovenes went over to the
    // Gregorian calendar that January.
    {"YU", "Yugoslavia", {1919, 1, 28}},
}};

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// A number of 1 to `digits` digits, all of `text`.
std::optional<int> number(std::string_view text, std::size_t digits)
{
    if (text.empty() || text.size() > digits)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "1582-10-15".
std::optional<Date> isoDate(std::string_view text)
{
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> year = number(text.substr(0, first), 4);
    const std::optional<int> month = number(text.substr(first + 1, second - first - 1), 2);
    const std::optional<int> day = number(text.substr(second + 1), 2);
    if (!year || !month || !day)
        return std::nullopt;
    return Date{*year, *month, *day};
}

} // namespace

std::span<const Reform> reforms()
{
    return table;
}

const Reform *reformOf(std::string_view code)
{
    if (equalIgnoringCase(code, "LI"))
        code = "LT";
    const auto *found =
        std::find_if(table.begin(), table.end(), [code](const Reform &r) { return equalIgnoringCase(r.code, code); });
    return found == table.end() ? nullptr : found;
}

std::optional<CalendarSystem> calendarNamed(std::string_view name)
{
    if (equalIgnoringCase(name, "temporia"))
        return CalendarSystem::temporia();
    if (equalIgnoringCase(name, "gregorian"))
        return CalendarSystem::gregorian();
    if (equalIgnoringCase(name, "julian"))
        return CalendarSystem::julian();
    if (name == "1582")
        return CalendarSystem::switchedOn(reform1582);
    if (name == "1752")
        return CalendarSystem::switchedOn(reform1752);
    if (const std::optional<Date> date = isoDate(name))
        return CalendarSystem::switchedOn(*date);
    if (const Reform *reform = reformOf(name))
        return CalendarSystem::switchedOn(reform->firstGregorianDay);
    return std::nullopt;
}

} // namespace engine

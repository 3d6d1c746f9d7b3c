// The holidays of a country or region, from the rules holidayrules.h reads.
//
// Days are day numbers (the Julian Day Number, systems.h), so a holiday is
// shown in whichever calendar the caller shows. A country's rules count in
// its own calendar: the Julian one up to its switch to the Gregorian one
// (reforms.h), so that 25 December of 1600 in England is the day England
// called so, and Easter is taken from the computus then in force there
// (Orthodox where the rule says "Orthodox Easter"). Before the first year a
// table knows for a region, and after its last, the region has no holidays.
//
// A holiday with the country's substitute rule that falls on a weekend gives
// a second day, off in its place, named by the country's pattern ("Christmas
// Day (substitute day)"); substitutes skip weekends and the days already off,
// so a Christmas on Saturday and a Boxing Day on Sunday give Monday and Tuesday.
//
// The countries' tables are compiled in (resources/holidays/, one file a
// country) and read once, when a country is first asked for.
#pragma once

#include "holidayrules.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Holiday {
    Jdn day = 0;
    const HolidayRule *rule = nullptr;
    bool substitute = false; // the day off in place of `rule`'s day on a weekend

    [[nodiscard]] bool isDayOff() const { return !rule->observance; }
};

// The calendar a country's rules count their dates in.
[[nodiscard]] CalendarSystem holidayCalendar(const HolidayRules &rules);

// The years the table knows for `region` (the country itself or one of its
// regions): those of the country and of the region both.
[[nodiscard]] YearRange knownYears(const HolidayRules &rules, const HolidayRegion &region);

// The holidays of `region` from day `first` to day `last` (both included), in
// date order, observances among them; a day with several has them in the
// order of the file, each substitute after them.
[[nodiscard]] std::vector<Holiday> holidaysBetween(const HolidayRules &rules, const HolidayRegion &region, Jdn first,
                                                   Jdn last);

// The holiday's name in `language` (English where it has none in it).
[[nodiscard]] std::string holidayName(const HolidayRules &rules, const Holiday &holiday, std::string_view language);

// How many years a person's own day has come round since the year in
// brackets after its name: 51 for "14 July: Mum's birthday (1975)" on 14 July
// 2026, 0 in 1975 itself; none for a day without a year.
[[nodiscard]] std::optional<int> yearsSince(const HolidayRules &rules, const Holiday &holiday);

// The countries' files as compiled in, by country code: deflated, without
// their comment lines (blank in their place, so line numbers hold).
struct BuiltInHolidays {
    std::string_view country; // "DE"
    std::span<const unsigned char> packed;
    std::size_t size = 0; // unpacked
};
[[nodiscard]] std::span<const BuiltInHolidays> builtInHolidays();
// A compiled-in file's text.
[[nodiscard]] std::string holidayFileText(const BuiltInHolidays &file);

// A country's table, read on first use; none for a country without one.
[[nodiscard]] const HolidayRules *holidayRulesOf(std::string_view country);

// A country or one of its regions, found by its code in any case ("de-by").
struct HolidayPlace {
    const HolidayRules *rules = nullptr;
    const HolidayRegion *region = nullptr;

    explicit operator bool() const { return region != nullptr; }
};
[[nodiscard]] HolidayPlace findHolidayPlace(std::string_view code);

// The country of a locale's name ("de_DE.UTF-8", "de-AT", "pt_BR@euro") when
// the compiled-in tables have it, else "" (so "C", "POSIX" and "en" give "").
[[nodiscard]] std::string holidayCountryOfLocale(std::string_view locale);

} // namespace engine

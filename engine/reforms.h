// The days countries went over from the Julian to the Gregorian calendar, and
// the names the command line takes for a calendar system.
#pragma once

#include "days.h"
#include "systems.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

struct Reform {
    std::string_view code;    // ISO 3166 two letters, upper case
    std::string_view country; // in English
    Date firstGregorianDay;   // the day after the last Julian one
};

// By code.
[[nodiscard]] std::span<const Reform> reforms();
// By its code in any case; LI is taken for Lithuania, as terminal calendars have it.
[[nodiscard]] const Reform *reformOf(std::string_view code);

// The switches of 1582 (Thursday 4 October, then Friday 15 October) and of
// 1752 (Wednesday 2 September, then Thursday 14 September).
inline constexpr Date reform1582{1582, 10, 15};
inline constexpr Date reform1752{1752, 9, 14};

// A calendar system by name, in any case: "temporia" (this program's
// calendar), "gregorian", "julian", "1582", "1752", a switch's first
// Gregorian day "YYYY-MM-DD" or a country's code. None for anything else.
[[nodiscard]] std::optional<CalendarSystem> calendarNamed(std::string_view name);

} // namespace engine

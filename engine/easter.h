// Easter Sunday and the feasts counted from it.
//
// Western Easter follows the Julian computus up to 1582 and the Gregorian one
// from 1583; Orthodox Easter the Julian computus every year. Each computus
// gives a date in its own calendar (22 March to 25 April), turned here into a
// day number and shown in whichever calendar system the caller uses: the
// Orthodox Easter of 2026, Julian 30 March, is the Gregorian 12 April. The
// computus begins with the Council of Nicaea: before 326 there is no date.
#pragma once

#include "days.h"
#include "systems.h"

#include <optional>

namespace engine {

enum class Computus : std::uint8_t { Western, Orthodox };

inline constexpr int firstEasterYear = 326;

// Days after Western Easter Sunday.
enum class Feast : std::int8_t {
    GoodFriday = -2,
    EasterSunday = 0,
    Ascension = 39,
    Pentecost = 49,
};

// Easter Sunday of `year` as its computus dates it, in the computus' calendar.
[[nodiscard]] std::optional<Date> computusDate(int year, Computus computus);
// The same Sunday as a day number.
[[nodiscard]] std::optional<Jdn> easterDay(int year, Computus computus);
// ... and its date in `calendar`.
[[nodiscard]] std::optional<Date> easterSunday(int year, Computus computus, const CalendarSystem &calendar);
[[nodiscard]] std::optional<Date> westernFeast(int year, Feast feast, const CalendarSystem &calendar);

} // namespace engine

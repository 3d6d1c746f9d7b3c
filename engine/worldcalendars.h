// The world's calendars beside this program's: the Hebrew calendar, the
// Islamic one in its tabular (civil) form and as Saudi Arabia's Umm al-Qura
// calendar, the Persian (solar Hijri), Indian national (Saka), Coptic,
// Ethiopian and Chinese calendars, and the years of the Buddhist era, of
// Japan's eras and of the Minguo calendar. Each converts to and from the
// Julian Day Number, as the rest of the engine does, so that any day of the
// grid has its date in each of them.
//
// The arithmetic is ICU's (the library Qt links), wrapped here once and
// corrected where it is wrong:
// - the Chinese calendar of the Chinese years 1900 to 2100 (31 January 1900
//   to 28 January 2101) is read from a table of month lengths and leap
//   months worked out astronomically (worldcalendars.cpp has it and says
//   where ICU differs), ICU's reckoning before and after;
// - the Umm al-Qura calendar is the Saudi one only for the Islamic years
//   1300 to 1600 (1882 to 2174); outside them ICU reckons the tabular
//   calendar, which the date says (WorldDate::tabular);
// - the Hebrew calendar is reckoned here, as the calendrical literature
//   does: ICU 72 starts 53 of the years 0-9999 a day late (5807 on
//   2 October 2046, not 1 October); its months are numbered as the
//   literature numbers them: Nisan 1 ... Elul 6, Tishri 7 ... Shevat 11,
//   Adar (Adar I in a leap year) 12, Adar II 13, the year changing on
//   1 Tishri.
// The Persian calendar is ICU's, whose Nowruz of 2058 is on 21 March.
//
// Before a calendar's epoch (the Islamic year 1, the Saka year 1, the Coptic
// and Ethiopian years 1, the Minguo year 1 in 1912, the first of Japan's
// eras in 645) a day has no date in it: none, never a year 0 or below.
//
// Names are CLDR's, as ICU has them, for the six languages the program
// speaks ("en", "de", "fr", "es", "it", "pt"), in UTF-8.
//
// C++20 and ICU's C API, no Qt. Not for use from two threads at once: the
// ICU calendars are kept open between calls.
#pragma once

#include "systems.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class WorldCalendar : std::uint8_t {
    Hebrew,
    IslamicCivil,
    IslamicUmmAlQura,
    Persian,
    Indian,
    Coptic,
    Ethiopic,
    Chinese,
    Buddhist,
    Japanese,
    Minguo,
};

inline constexpr std::array<WorldCalendar, 11> worldCalendars{
    WorldCalendar::Hebrew,   WorldCalendar::IslamicCivil, WorldCalendar::IslamicUmmAlQura, WorldCalendar::Persian,
    WorldCalendar::Indian,   WorldCalendar::Coptic,       WorldCalendar::Ethiopic,         WorldCalendar::Chinese,
    WorldCalendar::Buddhist, WorldCalendar::Japanese,     WorldCalendar::Minguo,
};

// The name scripts and the preferences know a calendar by: "hebrew",
// "islamic-civil", "islamic-umalqura", "persian", "indian", "coptic",
// "ethiopic", "chinese", "buddhist", "japanese", "minguo".
[[nodiscard]] std::string_view worldKey(WorldCalendar calendar);
[[nodiscard]] std::optional<WorldCalendar> worldCalendarNamed(std::string_view key);

[[nodiscard]] constexpr bool isIslamic(WorldCalendar calendar)
{
    return calendar == WorldCalendar::IslamicCivil || calendar == WorldCalendar::IslamicUmmAlQura;
}

struct WorldDate {
    // The year: of the 60-year cycle (1-60) in the Chinese calendar, of its
    // era in the Japanese one.
    int year = 1;
    // 1-12, 13 for the Hebrew Adar II and the Coptic and Ethiopian 13th month.
    int month = 1;
    int day = 1;
    // Chinese: the leap month that follows month `month`.
    bool leapMonth = false;
    // Chinese: the Gregorian year the Chinese year begins in; Japanese: the
    // era, counted from 0 for Taika (645) as ICU counts them (236 is Reiwa).
    int era = 0;
    // Umm al-Qura outside the years it has: the tabular calendar's date.
    bool tabular = false;

    friend constexpr bool operator==(const WorldDate &, const WorldDate &) = default;
};

// The date of day `jdn` in `calendar`; none before the calendar's epoch.
[[nodiscard]] std::optional<WorldDate> worldDateOf(WorldCalendar calendar, Jdn jdn);
// The day of a date (`tabular` aside, as worldDateOf() gives it); none for a
// date the calendar has not got (30 Heshvan of a year whose Heshvan has 29
// days, Adar II of a common year, a Chinese leap month the year has not got).
// The Chinese year is `era`, the Gregorian one it begins in; `year` is not read.
[[nodiscard]] std::optional<Jdn> jdnOfWorld(WorldCalendar calendar, const WorldDate &date);

// The dates of consecutive days, as a month's grid asks for them: a day's
// date is the day before's with its day one on where the month cannot end
// yet (a lunar month has 29 days at least), so that the calendars ICU
// reckons are asked a few times a month, not daily.
class WorldDays {
public:
    explicit WorldDays(WorldCalendar calendar)
        : m_calendar(calendar)
    {
    }
    [[nodiscard]] std::optional<WorldDate> at(Jdn jdn);

private:
    WorldCalendar m_calendar;
    std::optional<WorldDate> m_last;
    Jdn m_lastJdn = 0;
};

// How many months the date's year has: 12, or 13 (a Hebrew or Chinese leap
// year, the Coptic and Ethiopian calendars).
[[nodiscard]] int worldMonthsInYear(WorldCalendar calendar, const WorldDate &date);

// The Hebrew leap years, of 13 months: 3, 6, 8, 11, 14, 17 and 19 of each 19.
[[nodiscard]] constexpr bool isHebrewLeapYear(int year)
{
    return (7 * year + 1) % 19 < 7;
}

// The name of the date's month in `language` (English for one it does not
// know): "Adar II", "Ramadan", "Farvardin", "Sixth Month"; the Gregorian
// month's for the Buddhist, Japanese and Minguo years. (The Buddhist and
// Minguo dates are the proleptic Gregorian ones; the Japanese are ICU's,
// Julian before 15 October 1582, as ICU dates its eras.) A Chinese leap month
// has the plain month's name (the words around it are the caller's).
[[nodiscard]] std::string worldMonthName(WorldCalendar calendar, const WorldDate &date, std::string_view language);
// The name of the date's year where it is not a number alone: the Chinese
// year of the cycle ("ding-mao"), the Japanese era ("Reiwa"), the Buddhist
// era ("BE"), the Minguo era ("Minguo"); empty for the other calendars.
[[nodiscard]] std::string worldYearName(WorldCalendar calendar, const WorldDate &date, std::string_view language);

} // namespace engine

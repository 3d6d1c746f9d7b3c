// Public holidays as rules, and the reader of the small language they are
// written in (docs/holidays.md): one line a rule, such as
//
//     Easter + 1, in DE-BY DE-BW: Easter Monday | de Ostermontag | fr Lundi de Pâques
//     Wednesday before 23 November, -1994 2016: Day of Prayer | de Buß- und Bettag
//     2 January, on first Monday of January, in CH-NE: 2 January | fr 2 janvier
//
// The countries' files (resources/holidays/) add a `country` line, `region`
// lines and the substitute rule; a person's own days are the same lines
// without them, where a year in brackets ends a name:
//
//     14 July: Mum's birthday (1975)
//     last Friday of every month: pay day
//
// Every line the reader cannot take is an error with its line number and the
// reason, and the lines around it are still read, so one mistake costs one
// day and no more.
//
// Pure C++20, no Qt and no I/O: the text comes in as a string. holidays.h
// turns the rules into days.
#pragma once

#include "easter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The years a rule, a region or a country's table holds for, both ends included.
struct YearRange {
    int first = firstYear;
    int last = lastYear;

    [[nodiscard]] constexpr bool has(int year) const { return year >= first && year <= last; }
    friend constexpr bool operator==(const YearRange &, const YearRange &) = default;
};

// A name in English and in other languages by ISO 639-1 code ("de", "fr").
class HolidayNames {
public:
    // English first.
    std::vector<std::pair<std::string, std::string>> byLanguage;

    [[nodiscard]] std::string_view english() const;
    // In `language`, or English where the name has none in it.
    [[nodiscard]] std::string_view in(std::string_view language) const;
    [[nodiscard]] bool has(std::string_view language) const;
};

// Where in the year a rule's day falls, as the line writes it:
//   base        "1 January", "15th of every month", "last day of February",
//               "first Monday of September", "last Friday of every month",
//               "Easter", "Orthodox Easter"
//   offset      "+ 1", "- 2": days after or before the base
//   weekday     "Wednesday before ...": the nearest such weekday to the
//               base (with its offset) in the relation's direction
//   moves       "moves Sunday to the Saturday before": a day that falls on
//               one of those weekdays is kept on the nearest such weekday
//               instead, as a whole (no substitute beside it)
struct DayRule {
    enum class Base : std::uint8_t { Fixed, NthWeekday, Easter };
    enum class Relation : std::uint8_t { None, OnOrAfter, After, OnOrBefore, Before };
    static constexpr int lastNth = -1;
    static constexpr int everyMonth = 0;
    static constexpr int lastDay = -1;

    Base base = Base::Fixed;
    int month = 1;       // 1-12, or everyMonth (Fixed, NthWeekday)
    int day = 1;         // 1-31 or lastDay (Fixed)
    int nth = 1;         // 1-5 or lastNth (NthWeekday)
    int baseWeekday = 1; // 1 = Monday ... 7 = Sunday (NthWeekday)
    Computus computus = Computus::Western;
    int offset = 0;
    Relation relation = Relation::None;
    int weekday = 1;                        // of the relation
    unsigned movesFrom = 0;                 // bit 1 << weekday for each weekday the day moves from
    Relation moveRelation = Relation::None; // After or Before
    int moveWeekday = 1;
};

struct HolidayRule {
    DayRule when;
    std::vector<YearRange> years;     // none: every year
    std::vector<std::string> regions; // none: the whole country
    // Only in the years its day is one of `onDays` ("on first Monday of
    // January"), never when it is one of `notOnDays` ("not on Easter - 3"),
    // those counted in the same year.
    std::vector<DayRule> onDays;
    std::vector<DayRule> notOnDays;
    bool substitute = false; // moved off a weekend as the country's substitute rule says
    bool observance = false; // kept widely, but no day off
    HolidayNames names;
    // A person's own day: the year in brackets after its name, "Mum's
    // birthday (1975)", from which the years since are counted; none before it.
    std::optional<int> since;
    int line = 0;

    [[nodiscard]] bool holdsIn(int year) const;
};

struct HolidayRegion {
    std::string code; // "DE-BY"; the country itself has its own code ("DE")
    YearRange years;  // those its table knows
    HolidayNames names;
};

// What a country does with a holiday that falls on a weekend: where the day off
// goes instead (-1 the weekday before, +1 the one after, 0 nowhere), past
// weekends and other holidays, and what the day is called ("%1 (substitute day)").
struct SubstituteRule {
    int saturday = 0;
    int sunday = 0;
    HolidayNames pattern;
};

struct HolidayRules {
    HolidayRegion country;              // empty code for a person's own days
    std::vector<std::string> languages; // the country's own, besides English
    std::vector<HolidayRegion> regions;
    std::vector<HolidayRule> rules;
    SubstituteRule substitute;

    // The country or one of its regions, by code in any case ("" for a
    // person's own days).
    [[nodiscard]] const HolidayRegion *region(std::string_view code) const;
};

// A line the reader cannot take, and why: in English, and as the text it was
// made from, with %1, %2 ... where the words quoted from the line go, and
// those words as the line has them. The texts a person's own days can meet
// are marked for the program's translations in the context "HolidayReader",
// so that the windows can say them in their language; those only a
// country's table meets stay English.
struct HolidayParseError {
    int line = 0; // 1 for the first
    std::string reason;
    std::string_view text; // a string literal: "'%1' has no day %2"
    std::vector<std::string> arguments;
};

struct ParsedHolidayRules {
    HolidayRules rules;
    std::vector<HolidayParseError> errors;
};

// Reads a country's file. Any bytes are taken.
[[nodiscard]] ParsedHolidayRules parseHolidayRules(std::string_view text);

// Reads a person's own days: a country's lines (`country`, `region`,
// `languages`, `substitute`, and `in` or `substitute` after a day) are errors
// there, and a name may end in a year of four digits in brackets, the rule's
// `since`. Any bytes are taken.
[[nodiscard]] ParsedHolidayRules parseOwnDays(std::string_view text);

// `text` with each %1 ... %9 that has an argument replaced by it, in one
// pass: a "%2" inside an argument stays as the line has it.
[[nodiscard]] std::string withArguments(std::string_view text, const std::vector<std::string> &arguments);

// The languages every holiday of a country's table is named in, besides the
// country's own: the program's.
inline constexpr std::string_view programLanguages[] = {"en", "de", "fr", "es", "it", "pt"};

} // namespace engine

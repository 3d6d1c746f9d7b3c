// What the holiday rules' reader must give any text, read as a country's file
// and as a person's own days: errors on lines the text has, each with a short
// reason in whole UTF-8, made from its text and words; the same reading with
// Windows line ends; and for every region it read, in the first, some middle
// and the last years, holidays in date order inside the days asked for, each
// with a name, and the years since for the own days that give a year. Shared
// by the fuzzer (fuzz_holidays.cpp) and the replay of its inputs in
// tst_holidays.
#pragma once

#include "engine/holidays.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace testing {

inline bool isWholeUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0U) != 0x80U)
                return false;
        }
        i += length;
    }
    return true;
}

// Empty when all is well, else what went wrong; the text read as a country's
// file, or as a person's own days.
inline std::string holidayRulesProblem(std::string_view text, bool ownDays)
{
    const auto parse = ownDays ? engine::parseOwnDays : engine::parseHolidayRules;
    const engine::ParsedHolidayRules parsed = parse(text);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const engine::HolidayParseError &e : parsed.errors) {
        if (e.line < 1 || e.line > lines)
            return "an error on line " + std::to_string(e.line) + " of " + std::to_string(lines);
        if (e.reason.empty() || e.reason.size() > 300 || !isWholeUtf8(e.reason))
            return "line " + std::to_string(e.line) + ": a reason empty, long or broken: " + e.reason;
        // The windows translate the text and fill in the same words.
        if (engine::withArguments(e.text, e.arguments) != e.reason)
            return "line " + std::to_string(e.line) + ": a reason other than its text says: " + e.reason;
    }
    std::string windows;
    for (const char c : text)
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const engine::ParsedHolidayRules again = parse(windows);
    if (again.errors.size() != parsed.errors.size() || again.rules.rules.size() != parsed.rules.rules.size())
        return "Windows line ends read otherwise";

    const engine::HolidayRules &rules = parsed.rules;
    const engine::CalendarSystem calendar = engine::holidayCalendar(rules);
    std::vector<const engine::HolidayRegion *> regions{&rules.country};
    for (const engine::HolidayRegion &r : rules.regions)
        regions.push_back(&r);
    for (const engine::HolidayRegion *region : regions) {
        for (const int year : {engine::firstYear, 1752, 2026, engine::lastYear}) {
            const engine::Jdn first = calendar.jdn(*calendar.dayIn({year, 1}, 1));
            const engine::Jdn last = calendar.jdn(*calendar.dayIn({year, 12}, 31));
            const std::vector<engine::Holiday> found = engine::holidaysBetween(rules, *region, first, last);
            for (std::size_t i = 0; i < found.size(); ++i) {
                if (found[i].day < first || found[i].day > last || (i > 0 && found[i].day < found[i - 1].day))
                    return "holidays out of order or outside the year " + std::to_string(year);
                if (engine::holidayName(rules, found[i], "de").empty())
                    return "a holiday without a name in " + std::to_string(year);
                const std::optional<int> since = engine::yearsSince(rules, found[i]);
                if (since.has_value() != found[i].rule->since.has_value() || (since && *since < 0))
                    return "years since " + std::to_string(since.value_or(-1)) + " in " + std::to_string(year);
            }
        }
    }
    return {};
}

inline std::string holidayRulesProblem(std::string_view text)
{
    if (const std::string problem = holidayRulesProblem(text, false); !problem.empty())
        return "as a country's file: " + problem;
    if (const std::string problem = holidayRulesProblem(text, true); !problem.empty())
        return "as own days: " + problem;
    return {};
}

} // namespace testing

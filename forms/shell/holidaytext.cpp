#include "holidaytext.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// 2026-10-03, 0326-04-03.
std::string isoDate(const engine::Date &d)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", d.year, d.month, d.day);
    return text.data();
}

// `s` and blanks up to `width` columns as a terminal shows it.
std::string padded(std::string_view s, int width)
{
    std::string out(s);
    out.append(static_cast<std::size_t>(std::max(0, width - engine::displayWidth(s))), ' ');
    return out;
}

std::string yearsOf(const engine::YearRange &years)
{
    return years.last == engine::lastYear ? std::to_string(years.first)
                                          : std::to_string(years.first) + '-' + std::to_string(years.last);
}

} // namespace

std::vector<ShownHoliday> shownHolidays(const engine::HolidayPlace &place, engine::Jdn first, engine::Jdn last,
                                        const engine::CalendarSystem &calendar, std::string_view language)
{
    std::vector<ShownHoliday> shown;
    if (!place)
        return shown;
    for (const engine::Holiday &h : engine::holidaysBetween(*place.rules, *place.region, first, last)) {
        if (!h.isDayOff())
            continue;
        if (const std::optional<engine::Date> date = calendar.dateOf(h.day))
            shown.push_back({*date, engine::holidayName(*place.rules, h, language)});
    }
    return shown;
}

std::pair<engine::Jdn, engine::Jdn> daysOfMonths(const engine::CalendarSystem &calendar, engine::YearMonth from,
                                                 engine::YearMonth to)
{
    // The first day `from` has and the last `to` has; none where a switch left either out.
    const std::optional<engine::Date> first = calendar.dayIn(from, 1);
    const std::optional<engine::Date> last = calendar.dayIn(to, 31);
    if (!first || !last)
        return {1, 0};
    return {calendar.jdn(*first), calendar.jdn(*last)};
}

std::string holidayLines(const std::vector<ShownHoliday> &holidays)
{
    std::string lines;
    for (const ShownHoliday &h : holidays)
        lines += isoDate(h.date) + ' ' + h.name + '\n';
    return lines;
}

std::string holidayPlaces(std::string_view language)
{
    struct Place {
        std::string_view code;
        std::string_view name;
        std::string years;
    };
    std::vector<Place> places;
    for (const engine::BuiltInHolidays &file : engine::builtInHolidays()) {
        const engine::HolidayRules *rules = engine::holidayRulesOf(file.country);
        if (rules == nullptr)
            continue;
        places.push_back({rules->country.code, rules->country.names.in(language),
                          yearsOf(engine::knownYears(*rules, rules->country))});
        for (const engine::HolidayRegion &region : rules->regions)
            places.push_back({region.code, region.names.in(language), yearsOf(engine::knownYears(*rules, region))});
    }
    int codeWidth = 0;
    int nameWidth = 0;
    for (const Place &p : places) {
        codeWidth = std::max(codeWidth, engine::displayWidth(p.code));
        nameWidth = std::max(nameWidth, engine::displayWidth(p.name));
    }
    std::string list;
    for (const Place &p : places)
        list += padded(p.code, codeWidth) + "  " + padded(p.name, nameWidth) + "  " + p.years + '\n';
    return list;
}

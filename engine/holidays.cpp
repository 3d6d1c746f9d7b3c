#include "holidays.h"

#include "reforms.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Easter Sunday as the country kept it: the Gregorian computus from its
// switch on (a switch after Easter leaves that year's Easter Julian, as in
// England in 1752), the Julian one before it and for the Orthodox Easter.
std::optional<Jdn> easterIn(int year, Computus computus, const CalendarSystem &calendar)
{
    const std::optional<Jdn> easter = easterDay(year, computus);
    if (easter && computus == Computus::Western && calendar.kind() == CalendarSystem::Kind::Switched
        && *easter < calendar.jdn(calendar.firstGregorianDay()))
        return easterDay(year, Computus::Orthodox);
    return easter;
}

Jdn nearestWeekday(Jdn day, DayRule::Relation relation, int weekday)
{
    switch (relation) {
    case DayRule::Relation::None:
        return day;
    case DayRule::Relation::After:
        return day + 1 + (weekday - weekdayOf(day + 1) + 7) % 7;
    case DayRule::Relation::OnOrAfter:
        return day + (weekday - weekdayOf(day) + 7) % 7;
    case DayRule::Relation::Before:
        return day - 1 - (weekdayOf(day - 1) - weekday + 7) % 7;
    case DayRule::Relation::OnOrBefore:
        return day - (weekdayOf(day) - weekday + 7) % 7;
    }
    return day;
}

// The days `rule` gives in `year` of the country's calendar: one, none (29
// February in a common year, a day a switch left out), or up to twelve for
// "every month" (the 31st in the seven months that have one).
template <typename Out> void daysOf(const DayRule &rule, int year, const CalendarSystem &calendar, Out out)
{
    const auto finish = [&](Jdn day) {
        day = nearestWeekday(day + rule.offset, rule.relation, rule.weekday);
        if ((rule.movesFrom & (1U << weekdayOf(day))) != 0)
            day = nearestWeekday(day, rule.moveRelation, rule.moveWeekday);
        out(day);
    };
    const int firstMonth = rule.month == DayRule::everyMonth ? 1 : rule.month;
    const int lastMonth = rule.month == DayRule::everyMonth ? 12 : rule.month;
    switch (rule.base) {
    case DayRule::Base::Fixed:
        for (int month = firstMonth; month <= lastMonth; ++month) {
            const int day = rule.day == DayRule::lastDay ? calendar.monthDays(year, month).last() : rule.day;
            if (const Date date{year, month, day}; calendar.isValid(date))
                finish(calendar.jdn(date));
        }
        return;
    case DayRule::Base::Easter:
        if (const std::optional<Jdn> easter = easterIn(year, rule.computus, calendar))
            finish(*easter);
        return;
    case DayRule::Base::NthWeekday:
        break;
    }
    for (int month = firstMonth; month <= lastMonth; ++month) {
        // Day numbers run on through a switch's gap, so counting weekdays on
        // them counts only the days the month has.
        const MonthDays days = calendar.monthDays(year, month);
        if (days.count() == 0)
            continue;
        const Jdn first = calendar.jdn({year, month, days.first()});
        const Jdn last = calendar.jdn({year, month, days.last()});
        const Jdn day = rule.nth == DayRule::lastNth
                            ? last - (weekdayOf(last) - rule.baseWeekday + 7) % 7
                            : first + (rule.baseWeekday - weekdayOf(first) + 7) % 7 + 7 * (rule.nth - 1);
        if (day <= last)
            finish(day);
    }
}

// Whether `day` is one of the days `rules` give in `year`.
bool isOneOf(Jdn day, const std::vector<DayRule> &rules, int year, const CalendarSystem &calendar)
{
    bool hit = false;
    for (const DayRule &rule : rules)
        daysOf(rule, year, calendar, [&](Jdn other) { hit = hit || other == day; });
    return hit;
}

bool appliesTo(const HolidayRule &rule, const HolidayRules &rules, const HolidayRegion &region)
{
    if (rule.regions.empty())
        return true;
    return &region != &rules.country
           && std::find(rule.regions.begin(), rule.regions.end(), region.code) != rule.regions.end();
}

// The year of the country's calendar a day falls in, kept to 0-9999.
int yearOf(Jdn day, const CalendarSystem &calendar)
{
    if (const std::optional<Date> date = calendar.dateOf(day))
        return date->year;
    return day < calendar.jdn({firstYear, 1, 1}) ? firstYear : lastYear;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

CalendarSystem holidayCalendar(const HolidayRules &rules)
{
    if (const Reform *reform = reformOf(rules.country.code)) {
        if (const std::optional<CalendarSystem> switched = CalendarSystem::switchedOn(reform->firstGregorianDay))
            return *switched;
    }
    return CalendarSystem::gregorian();
}

YearRange knownYears(const HolidayRules &rules, const HolidayRegion &region)
{
    return {std::max(rules.country.years.first, region.years.first),
            std::min(rules.country.years.last, region.years.last)};
}

std::vector<Holiday> holidaysBetween(const HolidayRules &rules, const HolidayRegion &region, Jdn first, Jdn last)
{
    std::vector<Holiday> found;
    if (first > last)
        return found;
    const CalendarSystem calendar = holidayCalendar(rules);
    constexpr CalendarSystem ownCalendar = CalendarSystem::temporia();
    const YearRange known = knownYears(rules, region);
    // A year on each side: a substitute may cross the year's turn (1 January
    // on a Saturday, off on Friday 31 December).
    const int fromYear = std::max(known.first, yearOf(first, calendar) - 1);
    const int toYear = std::min(known.last, yearOf(last, calendar) + 1);
    for (int year = fromYear; year <= toYear; ++year) {
        // After its switch a country keeps the Gregorian calendar as this
        // program knows it, with the 3200-year rule: 25 December 3200 is the
        // 25 December the grid shows. The two agree up to February 3200.
        const CalendarSystem &inYear = year >= 3200 ? ownCalendar : calendar;
        for (const HolidayRule &rule : rules.rules) {
            if (rule.holdsIn(year) && appliesTo(rule, rules, region))
                daysOf(rule.when, year, inYear, [&](Jdn day) {
                    if ((rule.onDays.empty() || isOneOf(day, rule.onDays, year, inYear))
                        && !isOneOf(day, rule.notOnDays, year, inYear))
                        found.push_back({day, &rule, false});
                });
        }
    }
    const auto byDay = [](const Holiday &a, const Holiday &b) {
        if (a.day != b.day)
            return a.day < b.day;
        if (a.substitute != b.substitute)
            return b.substitute;
        return a.rule->line < b.rule->line;
    };
    std::sort(found.begin(), found.end(), byDay);

    const SubstituteRule &substitute = rules.substitute;
    if (substitute.saturday != 0 || substitute.sunday != 0) {
        std::vector<Jdn> off;
        for (const Holiday &h : found) {
            if (h.isDayOff())
                off.push_back(h.day);
        }
        const auto isOff = [&](Jdn day) { return std::find(off.begin(), off.end(), day) != off.end(); };
        const std::size_t originals = found.size();
        for (std::size_t i = 0; i < originals; ++i) {
            const Holiday h = found[i];
            const int weekday = weekdayOf(h.day);
            const int step = weekday == 6 ? substitute.saturday : weekday == 7 ? substitute.sunday : 0;
            if (!h.rule->substitute || !h.isDayOff() || step == 0)
                continue;
            Jdn day = h.day + step;
            while (weekdayOf(day) >= 6 || isOff(day))
                day += step;
            off.push_back(day);
            found.push_back({day, h.rule, true});
        }
        std::sort(found.begin(), found.end(), byDay);
    }
    std::erase_if(found, [&](const Holiday &h) { return h.day < first || h.day > last; });
    return found;
}

std::string holidayName(const HolidayRules &rules, const Holiday &holiday, std::string_view language)
{
    const std::string_view name = holiday.rule->names.in(language);
    if (!holiday.substitute)
        return std::string(name);
    std::string pattern(rules.substitute.pattern.in(language));
    if (const std::size_t at = pattern.find("%1"); at != std::string::npos)
        pattern.replace(at, 2, name);
    return pattern;
}

std::string holidayFileText(const BuiltInHolidays &file)
{
    std::string text(file.size, '\0');
    uLongf size = file.size;
    // Packed by holidaypack at the build: anything but the whole text back is
    // a broken build, and an empty table says so in every test.
    if (uncompress(reinterpret_cast<Bytef *>(text.data()), &size, file.packed.data(), file.packed.size()) != Z_OK
        || size != file.size)
        return {};
    return text;
}

std::optional<int> yearsSince(const HolidayRules &rules, const Holiday &holiday)
{
    if (!holiday.rule->since)
        return std::nullopt;
    const std::optional<Date> date = holidayCalendar(rules).dateOf(holiday.day);
    if (!date)
        return std::nullopt;
    return std::max(date->year - *holiday.rule->since, 0);
}

const HolidayRules *holidayRulesOf(std::string_view country)
{
    static std::mutex mutex;
    static std::vector<std::unique_ptr<const HolidayRules>> read(builtInHolidays().size());
    const std::span<const BuiltInHolidays> files = builtInHolidays();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!equalIgnoringCase(files[i].country, country))
            continue;
        const std::lock_guard lock(mutex);
        if (!read[i])
            read[i] = std::make_unique<const HolidayRules>(parseHolidayRules(holidayFileText(files[i])).rules);
        return read[i].get();
    }
    return nullptr;
}

HolidayPlace findHolidayPlace(std::string_view code)
{
    const std::size_t dash = code.find('-');
    const HolidayRules *rules = holidayRulesOf(code.substr(0, dash));
    if (rules == nullptr)
        return {};
    return {rules, rules->region(code)};
}

std::string holidayCountryOfLocale(std::string_view locale)
{
    // language[_Script][_TERRITORY][.codeset][@modifier], or with dashes as
    // BCP 47 writes it: the territory is the part of two letters after the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::size_t at = locale.find_first_of("_-");
    while (at != std::string_view::npos) {
        const std::size_t end = locale.find_first_of("_-", at + 1);
        const std::string_view part = locale.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        if (part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0]))
            && std::isalpha(static_cast<unsigned char>(part[1]))) {
            std::string country(part);
            for (char &c : country)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return holidayRulesOf(country) != nullptr ? country : std::string();
        }
        at = end;
    }
    return {};
}

} // namespace engine

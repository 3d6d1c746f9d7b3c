// Prints the days off of the compiled-in regions for the oracle comparison
// (holidaysoracle.py), one a line, Gregorian dates, English names:
//     REGION YYYY-MM-DD NAME
//   holidaylist FIRST LAST REGION...    the regions' days off of those years
//   holidaylist regions                 every country and region, one a line,
//                                       with the first year its table knows
#include "engine/holidays.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    using namespace engine;
    if (argc == 2 && std::string(argv[1]) == "regions") {
        for (const BuiltInHolidays &file : builtInHolidays()) {
            const HolidayRules *rules = holidayRulesOf(file.country);
            std::printf("%s %d\n", rules->country.code.c_str(), knownYears(*rules, rules->country).first);
            for (const HolidayRegion &region : rules->regions)
                std::printf("%s %d\n", region.code.c_str(), knownYears(*rules, region).first);
        }
        return 0;
    }
    if (argc < 4)
        return 2;
    const int first = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    const CalendarSystem gregorian = CalendarSystem::gregorian();
    for (int i = 3; i < argc; ++i) {
        const std::string code = argv[i];
        const HolidayRules *rules = holidayRulesOf(code.substr(0, 2));
        const HolidayRegion *region = rules ? rules->region(code) : nullptr;
        if (region == nullptr) {
            std::fprintf(stderr, "no region %s\n", code.c_str());
            return 2;
        }
        for (const Holiday &h :
             holidaysBetween(*rules, *region, gregorian.jdn({first, 1, 1}), gregorian.jdn({last, 12, 31}))) {
            if (!h.isDayOff())
                continue;
            const Date d = *gregorian.dateOf(h.day);
            std::printf("%s %04d-%02d-%02d %s\n", code.c_str(), d.year, d.month, d.day,
                        holidayName(*rules, h, "en").c_str());
        }
    }
    return 0;
}

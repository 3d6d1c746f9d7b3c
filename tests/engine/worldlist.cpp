// Prints the dates of a world calendar, one day a line, for the oracles of
// worldoracle.py: "JDN YEAR MONTH DAY LEAP ERA", nothing for a day before
// the calendar's epoch.
//
//     worldlist CALENDAR FIRST-JDN LAST-JDN
//
// With "back" after them, each date is also turned back into its day
// number, and a line "mismatch JDN" says where that gives another day.
#include "engine/worldcalendars.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: worldlist CALENDAR FIRST-JDN LAST-JDN [back]\n");
        return 2;
    }
    const std::optional<engine::WorldCalendar> calendar = engine::worldCalendarNamed(argv[1]);
    if (!calendar) {
        std::fprintf(stderr, "worldlist: no calendar '%s'\n", argv[1]);
        return 2;
    }
    const bool back = argc > 4 && std::strcmp(argv[4], "back") == 0;
    const long last = std::atol(argv[3]);
    for (long jdn = std::atol(argv[2]); jdn <= last; ++jdn) {
        const auto day = static_cast<engine::Jdn>(jdn);
        const std::optional<engine::WorldDate> d = engine::worldDateOf(*calendar, day);
        if (!d)
            continue;
        std::printf("%ld %d %d %d %d %d\n", jdn, d->year, d->month, d->day, d->leapMonth ? 1 : 0, d->era);
        if (back && engine::jdnOfWorld(*calendar, *d) != day)
            std::printf("mismatch %ld\n", jdn);
    }
    return 0;
}

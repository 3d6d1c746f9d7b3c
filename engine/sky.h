// The sky in the calendar: the moon's four principal phases and the
// equinoxes and solstices, as instants, and the local day each falls on.
//
// The instants come from the mean-phase and the mean-equinox series with
// their periodic terms, in Terrestrial Time (the uniform time of the
// ephemerides), brought to Universal Time by ΔT, the difference the Earth's
// slowing turn makes. For 1800-2200 the times are good to well within two
// minutes; outside those years ΔT itself is uncertain by minutes (a few
// centuries away) to hours (millennia away), and the times are approximate.
//
// The local day and time follow the system's time-zone database with its
// history (daylight saving time as it was that year; TZ chooses the zone):
// a full moon at 23:30 UT is on the next day in Berlin and on the same day
// in New York. That lookup is the one thing here that reads outside the
// engine (the zone's file, once); everything else is arithmetic, without Qt.
#pragma once

#include "systems.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class SkyEvent : std::uint8_t {
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
    MarchEquinox,
    JuneSolstice,
    SeptemberEquinox,
    DecemberSolstice,
};

[[nodiscard]] constexpr bool isMoonPhase(SkyEvent event)
{
    return event <= SkyEvent::LastQuarter;
}

// Seconds since 1970-01-01 00:00 UT (negative before).
using UtSeconds = std::int64_t;

struct SkyInstant {
    SkyEvent event = SkyEvent::NewMoon;
    UtSeconds at = 0; // UT, to the second
};

// ΔT = TT - UT in seconds, for a year with its fraction (2000.5 for the
// middle of 2000).
[[nodiscard]] double deltaT(double year);

// Which events to find.
enum class SkyKinds : std::uint8_t { MoonPhases = 1, Seasons = 2, Both = 3 };

// The events of `kinds` from `from` (included) to `to` (excluded), in time order.
[[nodiscard]] std::vector<SkyInstant> skyInstants(UtSeconds from, UtSeconds to, SkyKinds kinds);

// The zone's offset from UT at an instant, in seconds east of Greenwich.
using UtcOffsetAt = int (*)(UtSeconds at);
// The system's time zone (TZ, else the system's own), with its history.
[[nodiscard]] int systemUtcOffset(UtSeconds at);

// Times outside these years are approximate (see above).
inline constexpr int firstCertainSkyYear = 1800;
inline constexpr int lastCertainSkyYear = 2200;

// An event as a person's calendar shows it: on its local day, at its local
// minute (the instant rounded to the nearest minute).
struct LocalSkyEvent {
    SkyEvent event = SkyEvent::NewMoon;
    Jdn day = 0;              // the local day
    int minute = 0;           // 0-1439 of the local day
    int utcOffset = 0;        // seconds east of UT in force then
    bool approximate = false; // outside firstCertainSkyYear-lastCertainSkyYear
};

// The events of `kinds` whose local day is one of `first` to `last` (both
// included), in time order; `offsetAt` gives the zone (systemUtcOffset in
// the program).
[[nodiscard]] std::vector<LocalSkyEvent> localSkyEvents(Jdn first, Jdn last, SkyKinds kinds,
                                                        UtcOffsetAt offsetAt = systemUtcOffset);

// The moon as it is at an instant: the fraction of its disc the sun lights
// (0 at the new moon, 1 at the full; to about 0.001 for 1800-2200) and its
// age, the days since the new moon before.
struct MoonState {
    double illuminated = 0;
    double age = 0;
};
[[nodiscard]] MoonState moonAt(UtSeconds at);

// Noon of a local day in the zone of `offsetAt`, as an instant.
[[nodiscard]] UtSeconds localNoon(Jdn day, UtcOffsetAt offsetAt = systemUtcOffset);

} // namespace engine

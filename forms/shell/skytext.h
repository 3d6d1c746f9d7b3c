// The moon's phases and the seasons as the command line prints them, one
// line an event in time order: the local date (in the calendar the text is
// shown in), the local time to the minute, the offset from UT in force then,
// and the event's name in the language the command line speaks:
//
//   2026-03-03 12:38 +01:00 Full moon
//   0500-03-20 ~06:41 +00:53 March equinox
//
// A '~' before the time says it is approximate (outside 1800-2200, where
// the Earth's turning is known only roughly). An event on a day the calendar
// does not name (the Gregorian 31 December of 3200 in this program's
// calendar) is left out.
//
// The engine alone, no Qt: the names come in already translated
// (commandline.cpp).
#pragma once

#include "engine/sky.h"

#include <array>
#include <string>
#include <vector>

// The events' names, by engine::SkyEvent.
using SkyNames = std::array<std::string, 8>;

[[nodiscard]] std::string skyLines(const std::vector<engine::LocalSkyEvent> &events,
                                   const engine::CalendarSystem &calendar, const SkyNames &names);

// A day's facts as --facts prints them, one a line, "key: value": the keys
// fixed lowercase English words that scripts read in every language, the
// values in the language of the command line, each date first as numbers:
//
//     date: 2024-03-11                  in the calendar of --reform
//     weekday: Monday
//     day-of-year: 71
//     iso-week: 2024-W11
//     jdn: 2460381
//     julian: 2024-02-27 27 February 2024
//     gregorian: 2024-03-11 11 March 2024
//     hebrew: 5784-13-01 1 Adar II 5784
//     ...                               each of the world's calendars that has the day
//     chinese: 41-02-02 2 Second Month jia-chen (2024)
//     feast: Easter Sunday              the feasts the window names, one a line
//     holiday: Christmas Day            the day's public holidays, one a line
//     moon: 0.98 14.3 98% illuminated, 14.3 days old, Full moon at 14:32
//                                       the moon at local noon: lit part and
//                                       age in days, then in words, with the
//                                       day's principal phase and its time
//     season: March equinox at 15:46, spring begins in the northern hemisphere
//
// The request comes in read (commandline.cpp); what is wrong is said there.
#pragma once

#include "calendar/worlddates.h"
#include "engine/sky.h"
#include "engine/systems.h"
#include "holidaytext.h"

#include <QString>

#include <vector>

struct DayRequest {
    engine::Date day; // in `calendar`
    engine::CalendarSystem calendar;
    QString language;                   // of the values: "en", "de", ...
    std::vector<ShownHoliday> holidays; // the day's, named in that language
    worlddates::Translate translate = nullptr;
};

[[nodiscard]] QString dayFacts(const DayRequest &request);

// What the sky's event of a day is, and when, as the grid's tooltips and
// --facts say it: "Full moon at 14:32", "March equinox at 15:46, spring
// begins in the northern hemisphere"; "at about 14:32" for a time that is
// approximate.
[[nodiscard]] QString skyWords(const engine::LocalSkyEvent &event, worlddates::Translate translate);

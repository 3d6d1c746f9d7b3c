#pragma once

#include "engine/systems.h"

#include <QString>

#include <optional>
#include <string>

// How the windows open: with the splash window or straight on the frame and
// the calendar, on today's month or on the one the command line named.
struct StartOptions {
    int year = -1; // -1: today's month
    int month = 1; // 1-12
    bool splash = true;
    int day = 0; // the day named with the month and year (1-31), 0 for none
    // Week numbers beside the weeks as the command line asked (-w); unset, the window's own choice.
    std::optional<bool> weekNumbers;
    // The calendar system --reform named, this program's own without it, and
    // the name it was given by (empty without --reform): for this run only,
    // whatever the person chose in the window before; not remembered.
    engine::CalendarSystem calendar;
    std::string reform;
    // The language the windows speak, as --lang named it; empty: the system's.
    QString language;
    // The year at a glance opened beside the calendar (--year).
    bool yearWindow = false;
};

// The program's start-up, run by the forms runtime once it is up.
void startWindows(const StartOptions &options);

// Called once the calendar window is up at start: shows the month the
// command line named, and the year at a glance if it asked for it, the first
// time only; a calendar loaded again later opens on today's month as always.
void showStartMonth();

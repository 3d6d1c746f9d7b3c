// A month or a year as a PDF file of one page, drawn as the calendar prints
// it (--pdf=FILE): read by the front (commandline.h), written by the windows
// module with no display at all. The file is written whole or not at all: a
// FILE that exists is replaced only by a complete new one.
#pragma once

#include "engine/systems.h"

#include <QString>

#include <optional>

struct PdfRequest {
    QString file; // "-" for standard output
    int year = 0;
    int month = 0; // 1-12; 0 for the whole year
    bool letter = false;
    // Across the paper or down it; unset: a month across, as the window
    // prints it, and a year whichever way it fills the paper better.
    std::optional<bool> landscape;
    bool weekNumbers = false;
    engine::CalendarSystem calendar;
    QString language; // as --lang named it; empty: the system's
};

// Writes the page `request` asks for, and returns the program's exit status:
// 0, or 1 with one line on stderr naming the file and the reason. Makes the
// application object itself, on no display.
int writePdf(int &argc, char **argv, const PdfRequest &request);

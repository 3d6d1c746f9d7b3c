// The public holidays as the command line prints them: the lines of
// --holidays ("2026-10-03 Tag der Deutschen Einheit"), the countries and
// regions of --holidays=list, and the days --text marks and lists under its
// months. Dates are named in the calendar the text is shown in, names in the
// language the command line speaks ("de"); only days off are shown, the
// observances in the tables are no days off.
//
// The engine alone, no Qt: what to print comes in already read
// (commandline.cpp), and what is wrong is said there.
#pragma once

#include "engine/holidays.h"
#include "engine/monthtext.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ShownHoliday {
    engine::Date date; // in the calendar shown
    std::string name;
};

// The days off of `place` from day `first` to day `last`, both included, in
// date order, each substitute day one of its own. A day that `calendar` does
// not name (the Gregorian 31 December of 3200 in this program's calendar) is
// left out.
[[nodiscard]] std::vector<ShownHoliday> shownHolidays(const engine::HolidayPlace &place, engine::Jdn first,
                                                      engine::Jdn last, const engine::CalendarSystem &calendar,
                                                      std::string_view language);

// The first and the last day `calendar` has from the month `from` to the month `to`.
[[nodiscard]] std::pair<engine::Jdn, engine::Jdn> daysOfMonths(const engine::CalendarSystem &calendar,
                                                               engine::YearMonth from, engine::YearMonth to);

// One line a holiday: "2026-10-03 Tag der Deutschen Einheit\n".
[[nodiscard]] std::string holidayLines(const std::vector<ShownHoliday> &holidays);

// Every country and region the tables have, one a line in columns: the code,
// the name in `language` and the years known ("1954", or "1954-1990" for
// a table that ends).
[[nodiscard]] std::string holidayPlaces(std::string_view language);

// The year's page (yearpage.h) filled in for a year of a calendar system:
// the months' names and weekdays in the windows' language, each month's
// weeks (a switch's gap as the calendar has it), the ISO week numbers, the
// public holidays and the person's own days as the calendar window marks
// them, the sky's events and a second calendar's months as the window
// shows them, and the list of holidays under the months. The print module
// draws it.
#pragma once

#include "calendar/yearpage.h"
#include "engine/days.h"
#include "engine/systems.h"
#include "engine/worldcalendars.h"

#include <optional>

class MonthHolidays;
class PrintModule;

// The days a year window marks besides the holidays; paper marks none of them.
struct YearMarks {
    std::optional<engine::Date> today;
    std::optional<engine::Date> chosen;
    std::optional<engine::Date> focused;
};

// The sky's symbols are the holidays' (MonthHolidays::showSky); the month
// starts of `second`, the Islamic ones moved by `islamicOffset` days, go
// under their days.
[[nodiscard]] YearPage yearPage(int year, const engine::CalendarSystem &calendar, bool weekNumbers,
                                MonthHolidays &holidays, const YearMarks &marked = {},
                                std::optional<engine::WorldCalendar> second = std::nullopt, int islamicOffset = 0);

// The cell of `day` in its month's table on the year's page (row n / 7,
// column n % 7), -1 for a day its month has not got.
[[nodiscard]] int yearCellOf(const engine::Date &day, const engine::CalendarSystem &calendar);

// Whether the page fills A4 (or Letter) better turned across the paper
// than down it, as `module` lays it out; across where both fill it alike.
[[nodiscard]] bool yearFitsBetterAcross(PrintModule &module, const YearPage &page, bool letter);

// The shown month as it leaves the calendar window: the HTML table of the
// clipboard and the printed page. Both lay the month out in whole weeks,
// Monday first, as the text of engine/monthtext.h does. With `weekNumbers`
// (while the window shows them) both have a first column, headed with the
// language's abbreviation ("Wk", "KW", "Sem."), that holds each week's ISO
// 8601 number, shaded and in smaller type than the days so that no week
// reads as a day on a black-and-white print. Both are in the calendar system
// the window shows (a switch's gap as the window has it).
//
// The month's public holidays and the person's own days (`notes`, as the
// window found them) are marked as in the window, the holidays' numbers in
// red with a corner triangle and the own days with a dot, and listed under
// the grid, a day and its name a line ("3  Day of German Unity").
//
// A second calendar the window shows goes along: its dates small in the
// cells' bottom right corners, its months under the title ("Hebrew: Adar I
// – Adar II 5784"); the text, whose columns have no room for them, lists
// the month's first day and each day a month of that calendar begins on
// under the grid ("11  1 Adar II 5784").
#pragma once

#include "calendar/monthholidays.h"
#include "engine/systems.h"
#include "engine/worldcalendars.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct SecondDates {
    QString title;                // "Hebrew: Adar I – Adar II 5784"; empty for none
    std::array<QString, 32> cell; // by day of the month: "14", "1 Adar II"
    std::array<QString, 32> full; // "1 Adar II 5784"
    std::array<bool, 32> monthBegins{};
};

// The second calendar's dates of the month's days, in the windows' language.
[[nodiscard]] SecondDates secondDatesOf(int year, int month, const engine::CalendarSystem &calendar,
                                        std::optional<engine::WorldCalendar> second, int islamicOffset);

class QPainter;
class QRect;

// A table a word processor takes as one: the title across all columns, the
// weekday names, then one row a week.
[[nodiscard]] QString monthHtml(int year, int month, bool weekNumbers = false,
                                const engine::CalendarSystem &calendar = {}, const std::vector<DayNote> &notes = {},
                                const SecondDates &second = {});

// The month as plain text, as the command line's --text prints it, its title
// and weekdays in the language the windows speak.
[[nodiscard]] QString monthPlainText(int year, int month, bool weekNumbers = false,
                                     const engine::CalendarSystem &calendar = {},
                                     const std::vector<DayNote> &notes = {}, const SecondDates &second = {});

// The title above the grid with its weekday header, as large as `page` allows
// and centred on it. The grid has six weeks whatever the month, as on the
// screen: every month takes the same place on the page (half a column
// wider with the week numbers, the title centred over the whole table).
// The list of holidays, when there is one, goes under the grid, the whole
// centred on `page`.
void paintMonth(QPainter &painter, const QRect &page, int year, int month, bool weekNumbers = false,
                const engine::CalendarSystem &calendar = {}, const std::vector<DayNote> &notes = {},
                const SecondDates &second = {});

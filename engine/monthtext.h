// Months and years as plain text, laid out as terminal calendars print them
// with Monday first: a centred title, the header "Mo Tu We Th Fr Sa Su", then
// the weeks with the day numbers right-aligned in columns two wide and one
// apart; a year shows its months three across under a centred year line. No
// line ends in a blank, and every line ends in "\n".
//
// The weeks come from layout(), so text and window agree on every month (the
// 3200 rule included). Only the grid differs: the window keeps six fixed rows,
// text shows whole weeks, so a month that layout() starts in cell 7 (2024-04)
// starts in the first week here, on its Monday.
//
// In another calendar system (TextOptions::calendar, systems.h) the weeks are
// that system's: a month a switch cuts runs on by weekday across its gap, as
// the window's cells do ("    1  2 14 15 16 17" in September 1752 under the
// switch of 1752), its days of the year count the days the year has, and its
// weeks are those of the Thursday rule in that calendar.
//
// TextOptions add to that: the ISO week before each week, in a column two wide
// headed "Wk"; the days numbered within the year instead of the month, in
// columns three wide under " Mo  Tu ..."; and marks around chosen days' digits
// (the blanks before them stay outside), holidays underlined inside them,
// and lines listed under a month (DayNote). Months side by side stand six blanks
// apart, four with the week column (which parts them too), and a row of them
// stays within 80 columns: its gaps narrowed to two blanks where that makes
// it fit, else fewer months across. Numbered within the year, a year's months
// and the three months of threeMonthsText() go two across, the third of
// these under the first. Without options the text is the plain one above.
//
// The names may be another language's (TextNames, UTF-8): columns are counted
// as a terminal shows the letters (displayWidth()), a weekday's name is cut to
// its column and a title to its month's width, so the columns stay where they
// are whatever the names. Weeks may also run Sunday to Saturday; their number
// is then the ISO week of their Monday.
#pragma once

#include "calendar.h"
#include "days.h"
#include "systems.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Full English names: "June" here, where the window's selector says "Jun".
inline constexpr std::array<std::string_view, 12> monthName{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

inline constexpr std::array<std::string_view, 7> weekdayName{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
};

// A month as whole weeks, Monday first.
struct MonthWeeks {
    int year = 0;
    int month = 1;       // 1-12
    int firstColumn = 0; // weekday of the month's first day: 0 Monday ... 6 Sunday
    int days = 0;        // how many days it has: 28-31, fewer across a calendar switch
    int firstDay = 1;    // the first of them: 1, or 14 in February 1918 under Russia's switch
    int gapAfter = 31;   // the last day before a switch's gap within the month (4 in October 1582) ...
    int gapDays = 0;     // ... and how many dates the gap leaves out (10)

    [[nodiscard]] constexpr int weeks() const { return (firstColumn + days + 6) / 7; }
    // Where week `week` (from 0) and column `column` stand among the month's
    // days: 0 for its first day, negative before it.
    [[nodiscard]] constexpr int position(int week, int column) const { return week * 7 + column - firstColumn; }
    // The day in week `week` and column `column`, or 0 for none.
    [[nodiscard]] constexpr int dayAt(int week, int column) const
    {
        const int p = position(week, column);
        if (p < 0 || p >= days)
            return 0;
        const int day = firstDay + p;
        return day > gapAfter ? day + gapDays : day;
    }
};

// The month in `calendar`; in this program's calendar from layout(): the leap
// shift may push the 1st to cell 7, the Monday of the window's second row.
[[nodiscard]] MonthWeeks monthWeeks(int year, int month, const CalendarSystem &calendar = {});

[[nodiscard]] std::array<std::string, 12> englishMonths();

// What the text calls the months and weekdays; English by default.
struct TextNames {
    std::array<std::string, 12> months = englishMonths(); // as a year's months are headed
    // Over the day columns, Monday first: the first two columns of each are shown.
    std::array<std::string, 7> weekdays{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    std::string week = "Wk";     // over the week numbers
    std::string title = "%1 %2"; // a month's title: %1 its name, %2 its year
};

// A line listed under a month: its day, and what the day is (UTF-8).
struct DayNote {
    Date day;
    std::string text;
};

struct TextOptions {
    CalendarSystem calendar; // whose months and weeks are shown
    TextNames names;
    bool sundayFirst = false;
    bool weekNumbers = false;
    bool dayOfYear = false;
    std::vector<Date> marks;        // days shown between markOn and markOff
    std::string markOn = "\x1b[7m"; // reverse video, as terminals take it
    std::string markOff = "\x1b[27m";
    std::vector<Date> holidays;        // days shown between holidayOn and holidayOff, inside the marks
    std::string holidayOn = "\x1b[4m"; // underlined
    std::string holidayOff = "\x1b[24m";
    // Listed under their months in the order given, after a blank line: the
    // day's number as the grid shows it, then the text, its words wrapped
    // within the month's columns and the gap after them, two blanks short of
    // the next month (" 3 Tag der Deutschen" / "   Einheit"); a month alone
    // or the last of a row may run on to the 80th column.
    std::vector<DayNote> notes;
};

// "February 1900", "January 0"; in `names`, "%1 %2" filled in.
[[nodiscard]] std::string monthTitle(int year, int month, const TextNames &names = {});

// How many columns a terminal gives UTF-8 text: two for the wide letters of
// East Asian scripts, none for combining marks, one for any other letter.
[[nodiscard]] int displayWidth(std::string_view text);

[[nodiscard]] std::string monthText(int year, int month, const TextOptions &options = {});
// Three (or, with dayOfYear, two) months across under the year's number.
[[nodiscard]] std::string yearText(int year, const TextOptions &options = {});
// The month before, the month and the month after side by side, each under its
// own title; at the calendar's ends (January 0, December 9999) only the two
// months that exist. Where three do not fit in 80 columns, the third stands
// under the first two, a blank line between.
[[nodiscard]] std::string threeMonthsText(int year, int month, const TextOptions &options = {});

} // namespace engine

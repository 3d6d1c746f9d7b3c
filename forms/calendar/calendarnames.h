// Months and weekdays as the calendar window, its copies and its printed page
// name them, in the language the windows speak (platform/language.h). In
// English they are the designed ones ("Jun" in the month selector, "SON" over
// Sundays); in the other languages they are the language's own (CLDR, through
// QLocale): the standalone forms where a name stands alone (the selector, the
// headers, a title), the forms inside a date in a date ("11. Dezember").
#pragma once

#include "engine/days.h"

#include <QString>
#include <QStringList>

namespace calendarnames {

// The month selector's twelve items, January first.
[[nodiscard]] QStringList selectorMonths();
// The short caption over a weekday's column, 1 Monday ... 7 Sunday: "MON", "Mo", "lun.".
[[nodiscard]] QString weekdayHeader(int weekday);
// A weekday's whole name on its own, 1 Monday ... 7 Sunday: "Monday", "Montag", "Lundi".
[[nodiscard]] QString weekdayName(int weekday);
// A month's name heading it alone, as on the year's page: "June", "Juni", "Juin".
[[nodiscard]] QString monthName(int month);
// A weekday shortened over a narrow column, 1 Monday ... 7 Sunday: "Mon", "Mo.", "lun.".
[[nodiscard]] QString weekdayShort(int weekday);
// A day and its month, shortened, without the year: "3 Oct", "3. Okt.".
[[nodiscard]] QString shortDate(int day, int month);
// A month and its year as a title: "February 1900", "Februar 1900", "Febrero de 1900".
[[nodiscard]] QString monthTitle(int year, int month);
// A day in full: "Friday, 11 December 2026", "Freitag, 11. Dezember 2026",
// "Vendredi 11 décembre 2026".
// `weekday` (1 Monday ... 7 Sunday) is the calendar system's; 0: this
// program's calendar's.
[[nodiscard]] QString dayTitle(const engine::Date &day, int weekday = 0);
// A date without its weekday: "3 July 1789", "3. Juli 1789".
[[nodiscard]] QString dateTitle(const engine::Date &day);
// The first letter as a capital, as a name at the start of a line or a list
// item is written ("février" -> "Février").
[[nodiscard]] QString capitalised(const QString &name);

} // namespace calendarnames

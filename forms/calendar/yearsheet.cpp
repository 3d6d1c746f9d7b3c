#include "yearsheet.h"

#include "calendar/calendarnames.h"
#include "calendar/monthholidays.h"
#include "calendar/printdialogs.h"
#include "calendar/worlddates.h"
#include "engine/monthtext.h"
#include "language.h"

#include <QCoreApplication>

namespace {

// The week of each row of `m` that holds a day of it, 0 for a row without.
// All days of a Monday-first week lie in one ISO week.
std::array<int, 6> weeksOf(const engine::MonthWeeks &m, const engine::CalendarSystem &calendar)
{
    std::array<int, 6> weeks{};
    for (int week = 0; week < 6; ++week) {
        for (int column = 0; column < 7; ++column) {
            if (const int day = m.dayAt(week, column)) {
                weeks[static_cast<std::size_t>(week)] = calendar.week({m.year, m.month, day}).week;
                break;
            }
        }
    }
    return weeks;
}

bool marks(const std::optional<engine::Date> &mark, int year, int month, int day)
{
    return mark && mark->year == year && mark->month == month && mark->day == day;
}

// A line of the list under the year: "3 Oct  German Unity Day", the
// person's own days said as theirs.
QString legendLine(const DayNote &note, int month)
{
    const QString name =
        note.kind == DayNote::Kind::OwnDay
            ? QCoreApplication::translate("MonthSheet", "%1 (my day)", "one of the person's own days, in a list")
                  .arg(note.name)
            : note.name;
    return QStringLiteral("%1  %2").arg(calendarnames::shortDate(note.day, month), name);
}

} // namespace

YearPage yearPage(int year, const engine::CalendarSystem &calendar, bool weekNumbers, MonthHolidays &holidays,
                  const YearMarks &marked, std::optional<engine::WorldCalendar> second, int islamicOffset)
{
    // The year's days run on from one to the next: a few conversions a month.
    engine::WorldDays secondDays(second.value_or(engine::WorldCalendar::Hebrew));
    const int offset = second && engine::isIslamic(*second) ? islamicOffset : 0;
    const QString language = rt::language();
    YearPage page;
    page.title = QString::number(year);
    for (int weekday = 1; weekday <= 7; ++weekday)
        page.weekdays[static_cast<std::size_t>(weekday - 1)] = calendarnames::weekdayShort(weekday);
    page.weekHeader = QCoreApplication::translate(
        "WeekColumn", "Wk",
        "the header over the week numbers on the printed page and in the copied table: the language's "
        "abbreviation of week, written as a heading");
    page.weekNumbers = weekNumbers;
    for (int month = 1; month <= 12; ++month) {
        YearMonthSheet &sheet = page.months[static_cast<std::size_t>(month - 1)];
        sheet.name = calendarnames::monthName(month);
        const engine::MonthWeeks m = engine::monthWeeks(year, month, calendar);
        const std::vector<DayNote> &notes = holidays.find(year, month, calendar);
        for (int n = 0; n < 42; ++n) {
            YearDay &day = sheet.days[static_cast<std::size_t>(n)];
            day.day = m.dayAt(n / 7, n % 7);
            if (day.day == 0)
                continue;
            day.dayOff = holidays.isDayOff(day.day);
            day.ownDay = holidays.isOwnDay(day.day);
            day.today = marks(marked.today, year, month, day.day);
            day.chosen = marks(marked.chosen, year, month, day.day);
            day.focused = marks(marked.focused, year, month, day.day);
            if (const std::optional<engine::SkyEvent> sky = holidays.skyOn(day.day))
                day.sky =
                    engine::isMoonPhase(*sky) ? static_cast<YearSky>(static_cast<int>(*sky) + 1) : YearSky::Season;
            if (second) {
                const std::optional<engine::WorldDate> date =
                    secondDays.at(calendar.jdn({year, month, day.day}) + offset);
                if (date && date->day == 1)
                    day.secondMonth = worlddates::monthName(*second, *date, language);
            }
        }
        sheet.weeks = weeksOf(m, calendar);
        // Observances and the sky are named in the tooltips, not listed.
        for (const DayNote &note : notes) {
            if (note.kind != DayNote::Kind::Observance && note.kind != DayNote::Kind::Sky)
                page.legend << legendLine(note, month);
        }
    }
    return page;
}

int yearCellOf(const engine::Date &day, const engine::CalendarSystem &calendar)
{
    const engine::MonthWeeks m = engine::monthWeeks(day.year, day.month, calendar);
    for (int n = 0; n < 42; ++n) {
        if (m.dayAt(n / 7, n % 7) == day.day)
            return n;
    }
    return -1;
}

bool yearFitsBetterAcross(PrintModule &module, const YearPage &page, bool letter)
{
    // The paper less 12 mm on each side, in millimetres: the layout is the
    // same at any scale.
    const QSizeF down = letter ? QSizeF(215.9 - 24, 279.4 - 24) : QSizeF(210 - 24, 297 - 24);
    const QSizeF across = down.transposed();
    return module.yearGeometry(across, page).cell.width() >= module.yearGeometry(down, page).cell.width();
}

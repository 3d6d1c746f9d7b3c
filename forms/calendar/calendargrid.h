// What the calendar window's helpers (steps by key and wheel, copy and print,
// the week numbers) see of it: the month it shows, its day cells and its
// client area. They depend on this and not on the window, nor on each other.
#pragma once

#include "engine/days.h"
#include "engine/systems.h"
#include "engine/worldcalendars.h"

#include <QList>
#include <QString>

#include <optional>

class MonthHolidays;
class QWidget;

namespace rt {
class TextBox;
}

class CalendarGrid {
public:
    CalendarGrid() = default;
    CalendarGrid(const CalendarGrid &) = delete;
    CalendarGrid &operator=(const CalendarGrid &) = delete;

    // The month the grid shows: the one last drawn (month 0 before the first drawing).
    [[nodiscard]] virtual int shownYear() const = 0;
    [[nodiscard]] virtual int shownMonth() const = 0;
    // Chooses the month (1-12) in the selectors as a person would, then draws
    // it. A day cell with the keyboard focus keeps it on its day number, or on
    // the month's last day before it when the month has not got that day
    // (31 January -> 28 February; 10 September 1752 -> 2 September 1752 under
    // the 1752 switch); a blank cell keeps it.
    virtual void showMonth(int year, int month) = 0;
    // Shows the day's month as showMonth does and puts the keyboard focus on
    // the day's cell instead.
    virtual void showDay(const engine::Date &day) = 0;
    // Day cell n: row n / 7, column n % 7, Monday first.
    [[nodiscard]] virtual rt::TextBox *dayCell(int n) const = 0;
    // The controls that take the keyboard focus, and the grid (cells and headers).
    [[nodiscard]] virtual QList<QWidget *> focusableControls() const = 0;
    [[nodiscard]] virtual QList<QWidget *> gridParts() const = 0;
    // The window's client area, and its width in twips, which a column
    // beside the grid widens (the controls move with the grid).
    [[nodiscard]] virtual QWidget *clientArea() const = 0;
    virtual void widenBy(int twips) = 0;
    // Today as the grid was last drawn or its mark last moved (the date the
    // marks and the distances go by), as the calendar system names it.
    [[nodiscard]] virtual engine::Date today() const = 0;
    // The chosen day: a day the person went to (a typed date, the command
    // line), marked while its month is shown, until another is chosen.
    [[nodiscard]] virtual std::optional<engine::Date> chosenDay() const = 0;
    // Shows the day's month as every change of month does, marks the day
    // and puts the keyboard focus on its cell.
    virtual void chooseDay(const engine::Date &day) = 0;
    // The week numbers beside the grid: the person's choice, remembered.
    [[nodiscard]] virtual bool weekNumbersShown() const = 0;
    virtual void showWeekNumbers(bool shown) = 0;

    // The calendar system the grid shows its months in (this program's own
    // unless the person chose another) and the name it was chosen by
    // ("temporia", "julian", "1752", "GB", "1700-03-01": engine::calendarNamed).
    [[nodiscard]] virtual const engine::CalendarSystem &calendarSystem() const = 0;
    [[nodiscard]] virtual QString calendarName() const = 0;
    // The person's choice, remembered; the month shown is drawn anew in it
    // (the month of the day the focus is on, as that calendar names it).
    virtual void chooseCalendar(const QString &name) = 0;
    // The day in cell n of the month shown (0 for a blank cell), and the cell
    // of a day of it (-1 for a day the month has not got).
    [[nodiscard]] virtual int dayIn(int cell) const = 0;
    [[nodiscard]] virtual int cellOf(int day) const = 0;

    // The public holidays of the place the person chose and the person's own
    // days, as found for the month shown.
    [[nodiscard]] virtual const MonthHolidays &holidays() const = 0;
    // The person's choice of place ("DE-BY", "none"), remembered; the month
    // shown is marked anew at once.
    virtual void chooseHolidays(const QString &code) = 0;
    // The moon's phases and the seasons in the grid: the person's choice,
    // remembered; the month shown is marked anew at once.
    [[nodiscard]] virtual bool skyShown() const = 0;
    virtual void showSky(bool shown) = 0;

    // The calendar whose dates the day cells show small beside their days
    // (none by default), and the days its Islamic months are moved by (-2 to
    // +2): the person's choice, remembered; the month shown is drawn anew.
    [[nodiscard]] virtual std::optional<engine::WorldCalendar> secondCalendar() const = 0;
    [[nodiscard]] virtual int islamicOffset() const = 0;
    virtual void chooseSecondCalendar(std::optional<engine::WorldCalendar> calendar, int islamicOffset) = 0;

protected:
    ~CalendarGrid() = default;
};

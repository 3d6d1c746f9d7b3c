// The year at a glance: the twelve months of a year of the calendar window,
// drawn as the year's page (yearpage.h) in a window of its own, laid out
// 4 x 3, 3 x 4 or 6 x 2 as the window's shape suits, with the grid's marks
// (today, the chosen day, the week numbers, the holidays, the moon and the
// seasons, the second calendar's month starts) and a focus day.
//
// The arrow keys move the focus day through the year and on into the years
// either side, PageUp and PageDown step a year, Home and End go to the
// year's first and last day; Enter or a double click shows the day in the
// calendar window, as going to a typed date does, and brings that window to
// the front. Escape closes the year window alone; the mouse wheel steps
// years; Ctrl+P prints the year on one page; F1 opens the help on it, in the
// calendar's help window. Every day has the tooltip and
// the accessible description of the grid's cells, and each month is a table
// a screen reader names by its month and year ("January 2027").
//
// It is made the first time it is asked for (yearactions.h), sees the
// calendar window through CalendarGrid, and follows its calendar system, its
// marks and its language. The page is drawn by the print module, which the
// window loads when it is first made.
#pragma once

#include "calendar/monthholidays.h"
#include "calendar/yearpage.h"
#include "engine/days.h"

#include <QWidget>

#include <memory>
#include <optional>

class CalendarGrid;
class PrintModule;

// The help on the year window, which F1 in it opens.
inline const QString yearHelpPage = QStringLiteral("calendar.html#year");

class YearWindow : public QWidget {
    Q_OBJECT
public:
    // The year window of `grid`, made now if it has none, on the year the
    // grid shows, in front; null when the print module that draws it cannot
    // be loaded, which the person is told.
    static YearWindow *open(CalendarGrid &grid);
    // The year window of `grid`; null while it has none.
    [[nodiscard]] static YearWindow *of(const CalendarGrid &grid);
    ~YearWindow() override;
    YearWindow(const YearWindow &) = delete;
    YearWindow &operator=(const YearWindow &) = delete;

    [[nodiscard]] int year() const { return m_focus.year; }
    // The day with the focus, in the grid's calendar.
    [[nodiscard]] engine::Date focusDay() const { return m_focus; }
    // Puts the focus on `day` (of the grid's calendar), showing its year.
    void focusOn(const engine::Date &day);
    // The same day of the year `years` away (or the month's last day before
    // it), as far as the years 0 to 9999 go.
    void stepYears(int years);
    // Shows the focus day in the calendar window and brings that window to the front.
    void showInCalendar();
    // Prints the year on one page.
    void printYear();
    // The calendar window drew: its calendar system, marks or holidays may be others.
    void gridChanged();

    // Where `day` of the year shown is drawn, in the window's coordinates;
    // empty for a day of another year.
    [[nodiscard]] QRect dayRect(const engine::Date &day) const;
    // What the day is, as a grid cell's tooltip and description say it.
    [[nodiscard]] QString dayText(const engine::Date &day) const;
    // The name a screen reader gives month `month` (1-12): "January 2027".
    [[nodiscard]] QString monthName(int month) const;
    [[nodiscard]] const YearPage &page() const
    {
        fresh();
        return m_page;
    }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    YearWindow(CalendarGrid &grid, PrintModule &module);
    // The page made anew from the grid and the focus day, and laid out, when
    // it is next painted or read: the grid may draw many times in between.
    void rebuild();
    void fresh() const;
    // The day drawn at `position`; none where no day is.
    [[nodiscard]] std::optional<engine::Date> dayAt(const QPoint &position) const;
    // Tells a screen reader where the focus went.
    void announceFocus();

    // What a screen reader is shown of the months and their days, made as
    // it asks and kept for as long as the window.
    struct Accessibles;
    friend class YearAccessible;
    friend class MonthAccessible;
    friend class DayAccessible;

    CalendarGrid &m_grid;
    PrintModule &m_module;
    mutable MonthHolidays m_holidays;
    mutable YearPage m_page;
    mutable YearGeometry m_geometry;
    mutable bool m_stale = true;
    engine::Date m_focus;
    int m_partialWheel = 0;
    // The calendar window went (unloaded): nothing of it is read any more,
    // and this window goes with the next turn of the event loop.
    bool m_gridGone = false;
    std::unique_ptr<Accessibles> m_accessibles;
};

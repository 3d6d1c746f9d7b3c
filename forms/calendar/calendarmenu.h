// The calendar system the grid shows, chosen from its context menu:
// "Calendar" holds this program's own calendar (the default), the Gregorian
// and the Julian calendars, the switches of 1582 and 1752, the countries'
// switches in a submenu, and "Switch date..." for a day the person types;
// then "Moon phases and seasons", which the grid shows or not, remembered.
// The choice is the grid's (CalendarGrid::chooseCalendar), which remembers
// it; the window's caption names a calendar other than its own.
//
// "Second calendar" beside it: none (the default) or one of the world's
// calendars, whose dates the day cells show small beside their days, and
// for the Islamic ones the days their months are moved by, -2 to +2
// (CalendarGrid::chooseSecondCalendar, remembered too).
#pragma once

#include <QObject>
#include <QString>

class CalendarGrid;
class QMenu;

class CalendarMenu : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window's controls; adds "Calendar" to the
    // commands of the window's client area, which the grid's menu shows.
    explicit CalendarMenu(CalendarGrid &grid);

    // What the caption says of the calendar named (engine::calendarNamed's
    // names): nothing for this program's own, "Julian", "Gregorian",
    // "Gregorian from 14 September 1752", "Gregorian from 14 September 1752
    // (GB)".
    [[nodiscard]] static QString captionOf(const QString &name);

    // Asks for a switch's first Gregorian day and chooses it; a text that
    // names none is refused with the reason, and nothing changes.
    void askSwitchDate();

private:
    void fill(QMenu &menu);
    void fillSecond(QMenu &menu);

    CalendarGrid &m_grid;
};

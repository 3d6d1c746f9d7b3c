// The public holidays the grid marks, chosen from its context menu:
// "Holidays" holds "None", the place shown (checked) and "Choose a
// place...", which opens the list a person types into (holidaychooser.h).
// While the month shown lies outside the years the place's table knows, the
// menu says from which year on it knows them: such a month shows no
// holidays, rather than invented ones. The choice is the grid's
// (CalendarGrid::chooseHolidays), which remembers it.
#pragma once

#include <QObject>
#include <QString>

class CalendarGrid;
class QMenu;

class HolidayMenu : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window's controls; adds "Holidays" to the
    // commands of the window's client area, which the grid's menu shows.
    explicit HolidayMenu(CalendarGrid &grid);

    // Opens the list of places and chooses the one taken; Esc changes nothing.
    void askPlace();

    // What the menu says of the month shown, empty while its year is one
    // the place's table knows: "Bavaria's holidays are known from 1981 on".
    [[nodiscard]] QString unknownYearLine() const;

private:
    void fill(QMenu &menu);

    CalendarGrid &m_grid;
};

// The way to the year at a glance from the calendar window: Ctrl+Y in any of
// its controls and "Year at a glance" in the grid's menu open the year
// window (yearwindow.h) on the year the grid shows; it is made then, not
// before, so that the start pays nothing for it. After each drawing of the
// grid an open year window follows the calendar's marks and system.
#pragma once

#include <QObject>

class CalendarGrid;
class QAction;

class YearActions : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window's controls.
    explicit YearActions(CalendarGrid &grid);

    void openYear();
    // The grid drew a month.
    void gridDrawn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CalendarGrid &m_grid;
    QAction *m_action = nullptr;
};

// What the calendar window does with the person's own days besides showing
// them: "Edit My Days..." in the grid's menu opens their file (owndays.h) in
// their text editor, or, while there is no file, says where to make it and
// shows an example (the program writes no such file); and a file's problems
// are said once, in a note under the control with the focus, when the window
// is on the screen.
#pragma once

#include <QObject>
#include <QString>

class CalendarGrid;
class OwnDays;

class OwnDaysActions : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window's controls; adds "Edit My Days..." to the
    // commands of the window's client area, which the grid's menu shows.
    OwnDaysActions(CalendarGrid &grid, OwnDays &days);

    void editDays();
    // Says the file's problems not said yet, if the window is on the screen.
    void sayProblems();

    // The lines of an example file, as the help shows them.
    [[nodiscard]] static QString example();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CalendarGrid &m_grid;
    OwnDays &m_days;
    QString m_unsaid;
};

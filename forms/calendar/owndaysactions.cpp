#include "calendar/owndaysactions.h"

#include "calendar/calendargrid.h"
#include "calendar/owndays.h"
#include "runtime.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

OwnDaysActions::OwnDaysActions(CalendarGrid &grid, OwnDays &days)
    : QObject(grid.clientArea())
    , m_grid(grid)
    , m_days(days)
    , m_unsaid(days.problems())
{
    auto *edit = new QAction(tr("&Edit My Days...", "the grid's menu: opens the file of the person's own days"), this);
    connect(edit, &QAction::triggered, this, [this] { rt::dispatch([this] { editDays(); }); });
    grid.clientArea()->addAction(edit);
    connect(&days, &OwnDays::problemsFound, this, [this](const QString &text) {
        m_unsaid = text;
        rt::dispatch([this] { sayProblems(); });
    });
    // A window put away and brought back says what changed meanwhile.
    grid.clientArea()->installEventFilter(this);
}

QString OwnDaysActions::example()
{
    return tr("14 July: Mum's birthday (1975)\n"
              "last Friday of every month: pay day\n"
              "Easter + 49: Pentecost picnic",
              "an example of the file of days: translate the names after the colons; the days before them stay "
              "in English, as the file is read");
}

void OwnDaysActions::editDays()
{
    const QString file = QDir::toNativeSeparators(m_days.file());
    const QString title = tr("My Days", "the caption of a message about the file of the person's own days");
    if (file.isEmpty()) {
        rt::services().messages->message(
            tr("This run keeps its preferences in memory only, and reads no file of days."), title);
        return;
    }
    // Opened as it is, never made: the program writes no file of days.
    if (QFileInfo(m_days.file()).isFile()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_days.file())))
            rt::services().messages->message(
                tr("No program could be started to edit %1. Open it in a text editor: TEMPORIA shows your days "
                   "as soon as it is saved.")
                    .arg(file),
                title);
        return;
    }
    rt::services().messages->message(tr("Your own days are read from %1, which is not there yet. Make it with a "
                                        "text editor, one day a line, as in:\n\n%2\n\nTEMPORIA shows them as soon "
                                        "as it is saved; the help on the calendar tells more.")
                                         .arg(file, example()),
                                     title);
}

void OwnDaysActions::sayProblems()
{
    QWidget *client = m_grid.clientArea();
    if (m_unsaid.isEmpty() || !client->isVisible())
        return;
    // Where the person is looking: the control with the focus, else the grid.
    QWidget *at = client->window()->focusWidget();
    if (at == nullptr || !m_grid.focusableControls().contains(at))
        at = m_grid.dayCell(0);
    rt::Balloon::show(at, m_unsaid);
    m_unsaid.clear();
}

bool OwnDaysActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid.clientArea() && event->type() == QEvent::Show && !m_unsaid.isEmpty()) {
        // Once the window is shown and its focus set.
        QMetaObject::invokeMethod(
            this, [this] { rt::dispatch([this] { sayProblems(); }); }, Qt::QueuedConnection);
    }
    return false;
}

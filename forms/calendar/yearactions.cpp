#include "yearactions.h"

#include "calendar/calendargrid.h"
#include "calendar/yearwindow.h"
#include "runtime.h"

#include <QAction>
#include <QKeyEvent>

namespace {

const QKeySequence yearKey(Qt::CTRL | Qt::Key_Y);

} // namespace

YearActions::YearActions(CalendarGrid &grid)
    : QObject(grid.clientArea())
    , m_grid(grid)
{
    for (QWidget *control : grid.focusableControls())
        control->installEventFilter(this);
    // Ctrl+Y reaches every control through the filter, as Ctrl+G does; the
    // action's shortcut is what the menu shows beside it.
    m_action = new QAction(tr("Yea&r at a glance", "opens the year window from the grid's menu"), this);
    m_action->setShortcut(yearKey);
    m_action->setShortcutContext(Qt::WidgetShortcut);
    connect(m_action, &QAction::triggered, this, [this] { rt::dispatch([this] { openYear(); }); });
    grid.clientArea()->addAction(m_action);
}

void YearActions::openYear()
{
    if (m_grid.shownMonth() == 0) // nothing drawn yet
        return;
    (void)YearWindow::open(m_grid);
}

void YearActions::gridDrawn()
{
    if (YearWindow *year = YearWindow::of(m_grid))
        year->gridChanged();
}

bool YearActions::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (QKeySequence(key.keyCombination()) != yearKey)
        return false;
    rt::dispatch([this] { openYear(); });
    return true;
}

#include "monthactions.h"

#include "calendar/calendargrid.h"
#include "calendar/calendarhelp.h"
#include "calendar/calendarnames.h"
#include "calendar/monthholidays.h"
#include "calendar/monthsheet.h"
#include "calendar/printdialogs.h"
#include "engine/monthtext.h"
#include "help/helpwindow.h"
#include "runtime.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

namespace {

// A selector's or a cell's own selection copies as text always does.
bool hasSelectedText(QObject *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit() && combo->lineEdit()->hasSelectedText();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->hasSelectedText();
    return false;
}

} // namespace

MonthActions::MonthActions(CalendarGrid &grid)
    : QObject(grid.clientArea())
    , m_grid(grid)
{
    for (QWidget *control : grid.focusableControls())
        control->installEventFilter(this);
    for (QWidget *target : grid.gridParts()) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this, [this, target](const QPoint &position) {
            rt::dispatch([&] { showMenu(target, target->mapToGlobal(position)); });
        });
    }
}

bool MonthActions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy) && !hasSelectedText(watched)) {
        rt::dispatch([this] { copyMonth(); });
        return true;
    }
    if (key->matches(QKeySequence::Print)) {
        rt::dispatch([this] { printMonth(); });
        return true;
    }
    return false;
}

void MonthActions::showMenu(QWidget *target, const QPoint &globalPosition)
{
    auto *menu = new QMenu(target);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own commands first (going to a date), as its other helpers
    // give them; their choices with submenus (the calendar) beside the week numbers.
    QList<QAction *> commands;
    QList<QAction *> choices;
    for (QAction *action : m_grid.clientArea()->actions())
        (action->menu() != nullptr ? choices : commands) << action;
    if (!commands.isEmpty()) {
        menu->addActions(commands);
        menu->addSeparator();
    }
    menu->addAction(tr("&Copy month"), QKeySequence::Copy, this, [this] { rt::dispatch([this] { copyMonth(); }); });
    menu->addAction(tr("&Print month..."), QKeySequence::Print, this,
                    [this] { rt::dispatch([this] { printMonth(); }); });
    menu->addAction(tr("Print pre&view..."), this, [this] { rt::dispatch([this] { previewMonth(); }); });
    // The cells that take notes keep the editing a person expects of them.
    auto *cell = qobject_cast<QLineEdit *>(target);
    if (cell && !cell->isReadOnly()) {
        menu->addSeparator();
        menu->addAction(tr("Cu&t"), cell, &QLineEdit::cut)->setEnabled(cell->hasSelectedText());
        menu->addAction(tr("C&opy"), cell, &QLineEdit::copy)->setEnabled(cell->hasSelectedText());
        const QMimeData *clip = QApplication::clipboard()->mimeData();
        menu->addAction(tr("P&aste"), cell, &QLineEdit::paste)->setEnabled(clip && clip->hasText());
    }
    menu->addSeparator();
    QAction *weeks = menu->addAction(tr("&Week numbers"), this, [this](bool checked) {
        rt::dispatch([this, checked] { m_grid.showWeekNumbers(checked); });
    });
    weeks->setCheckable(true);
    weeks->setChecked(m_grid.weekNumbersShown());
    menu->addActions(choices);
    menu->addSeparator();
    menu->addAction(tr("&Help"), QKeySequence::HelpContents, this, [this] {
        rt::dispatch([this] { HelpWindow::open(m_grid.clientArea()->window(), menuHelpPage); });
    });
    menu->popup(globalPosition);
}

void MonthActions::copyMonth()
{
    if (m_grid.shownMonth() == 0) // nothing drawn yet
        return;
    const int year = m_grid.shownYear();
    const int month = m_grid.shownMonth();
    // The week numbers go along while the window shows them.
    engine::TextOptions options;
    options.weekNumbers = m_grid.weekNumbersShown();
    options.calendar = m_grid.calendarSystem();
    auto *data = new QMimeData;
    // With the month's holidays and the person's own days, as the grid marks them.
    const std::vector<DayNote> &notes = m_grid.holidays().notes();
    // And the second calendar's dates, as the cells show them.
    const SecondDates second =
        secondDatesOf(year, month, options.calendar, m_grid.secondCalendar(), m_grid.islamicOffset());
    data->setText(monthPlainText(year, month, options.weekNumbers, options.calendar, notes, second));
    data->setHtml(monthHtml(year, month, options.weekNumbers, options.calendar, notes, second));
    QApplication::clipboard()->setMimeData(data);
}

void MonthActions::printMonth()
{
    printPage(false);
}

void MonthActions::previewMonth()
{
    printPage(true);
}

void MonthActions::printPage(bool preview)
{
    if (m_grid.shownMonth() == 0)
        return;
    QString error;
    PrintModule *module = printModule(error);
    if (!module) {
        rt::MsgBox(tr("Printing is not available: %1", "why the print module could not be loaded").arg(error));
        return;
    }
    const int year = m_grid.shownYear();
    const int month = m_grid.shownMonth();
    PrintPage page;
    page.docName = calendarnames::monthTitle(year, month);
    page.parent = m_grid.clientArea()->window();
    // Seven columns are wider than six weeks are high.
    page.landscape = true;
    // The holidays of the month being printed, whatever the grid shows by the time the page is drawn.
    page.paint = [this, year, month, notes = m_grid.holidays().notes(),
                  second = secondDatesOf(year, month, m_grid.calendarSystem(), m_grid.secondCalendar(),
                                         m_grid.islamicOffset())](QPainter &painter, const QRect &area) {
        paintMonth(painter, area, year, month, m_grid.weekNumbersShown(), m_grid.calendarSystem(), notes, second);
    };
    page.failed = [title = page.docName](const QString &printer, const QString &file) {
        rt::MsgBox(file.isEmpty() ? tr("%1 could not be printed on the printer %2.").arg(title, printer)
                                  : tr("%1 could not be printed on the file %2.").arg(title, file));
    };
    if (preview)
        module->preview(page, installedPrintDialogs());
    else
        module->print(page, installedPrintDialogs());
}

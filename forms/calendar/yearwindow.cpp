#include "yearwindow.h"

#include "calendar/calendargrid.h"
#include "calendar/calendarnames.h"
#include "calendar/dayfacts.h"
#include "calendar/printdialogs.h"
#include "calendar/yearsheet.h"
#include "help/helpwindow.h"
#include "runtime.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <array>
#include <vector>

namespace {

// The year windows open, one a calendar window at most.
std::vector<YearWindow *> &windows()
{
    static std::vector<YearWindow *> open;
    return open;
}

constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
// Between the page and the window's edges.
constexpr int margin = 12;

// The first and the last day the calendar has in `year` (a long switch may
// leave a January without days).
std::optional<engine::Date> firstDayOf(int year, const engine::CalendarSystem &calendar)
{
    for (int month = 1; month <= 12; ++month) {
        if (calendar.daysInMonth(year, month) > 0)
            return calendar.dayIn({year, month}, 1);
    }
    return std::nullopt;
}

std::optional<engine::Date> lastDayOf(int year, const engine::CalendarSystem &calendar)
{
    for (int month = 12; month >= 1; --month) {
        if (calendar.daysInMonth(year, month) > 0)
            return calendar.dayIn({year, month}, 31);
    }
    return std::nullopt;
}

} // namespace

// A screen reader's view: the window holds twelve tables, one a month, and
// each table the days of its month, in date order.
struct YearWindow::Accessibles {
    std::array<QAccessible::Id, 12> months{};
    std::array<std::array<QAccessible::Id, 31>, 12> days{};
};

class DayAccessible final : public QAccessibleInterface {
public:
    DayAccessible(YearWindow *window, int month, int index)
        : m_window(window)
        , m_month(month)
        , m_index(index)
    {
    }
    [[nodiscard]] bool isValid() const override { return m_window && cell() >= 0; }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *parent() const override;
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const std::optional<engine::Date> day = date();
        if (!day)
            return {};
        if (t == QAccessible::Name)
            return QString::number(day->day);
        if (t == QAccessible::Description)
            return m_window->dayText(*day);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    [[nodiscard]] QRect rect() const override
    {
        const std::optional<engine::Date> day = date();
        if (!day)
            return {};
        const QRect r = m_window->dayRect(*day);
        return {m_window->mapToGlobal(r.topLeft()), r.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const std::optional<engine::Date> day = date();
        s.focused = day && m_window->hasFocus() && *day == m_window->focusDay();
        s.selected = day && *day == m_window->focusDay();
        return s;
    }

    // The cell of the month's table this day is in, -1 when the month has not so many days.
    [[nodiscard]] int cell() const
    {
        if (!m_window)
            return -1;
        const YearMonthSheet &month = m_window->page().months[static_cast<std::size_t>(m_month)];
        int seen = 0;
        for (int n = 0; n < 42; ++n) {
            if (month.days[static_cast<std::size_t>(n)].day != 0 && seen++ == m_index)
                return n;
        }
        return -1;
    }
    [[nodiscard]] std::optional<engine::Date> date() const
    {
        const int n = cell();
        if (n < 0)
            return std::nullopt;
        return engine::Date{
            m_window->year(), m_month + 1,
            m_window->page().months[static_cast<std::size_t>(m_month)].days[static_cast<std::size_t>(n)].day};
    }

private:
    QPointer<YearWindow> m_window;
    int m_month;
    int m_index;
};

class MonthAccessible final : public QAccessibleInterface {
public:
    MonthAccessible(YearWindow *window, int month)
        : m_window(window)
        , m_month(month)
    {
    }
    [[nodiscard]] bool isValid() const override { return m_window; }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *day = child(i);
            if (day && day->rect().contains(x, y))
                return day;
        }
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int childCount() const override
    {
        if (!m_window)
            return 0;
        int days = 0;
        for (const YearDay &day : m_window->page().months[static_cast<std::size_t>(m_month)].days)
            days += day.day != 0 ? 1 : 0;
        return days;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_window ? m_window->monthName(m_month + 1) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    [[nodiscard]] QRect rect() const override
    {
        if (!m_window)
            return {};
        m_window->fresh();
        const QRect r =
            m_window->m_geometry.months[static_cast<std::size_t>(m_month)].translated(margin, margin).toAlignedRect();
        return {m_window->mapToGlobal(r.topLeft()), r.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Table; }
    [[nodiscard]] QAccessible::State state() const override { return {}; }

private:
    QPointer<YearWindow> m_window;
    int m_month;
};

class YearAccessible final : public QAccessibleWidget {
public:
    explicit YearAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
    [[nodiscard]] int childCount() const override { return 12; }
    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < 12 ? monthInterface(index) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int m = 0; m < 12; ++m) {
            if (monthInterface(m) == child)
                return m;
        }
        return -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int m = 0; m < 12; ++m) {
            if (monthInterface(m)->rect().contains(x, y))
                return monthInterface(m);
        }
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface *focusChild() const override
    {
        auto *w = static_cast<YearWindow *>(widget());
        if (!w->hasFocus())
            return nullptr;
        return dayInterface(w, w->focusDay().month - 1, dayIndex(w, w->focusDay()));
    }

    [[nodiscard]] QAccessibleInterface *monthInterface(int month) const
    {
        auto *w = static_cast<YearWindow *>(widget());
        QAccessible::Id &id = w->m_accessibles->months[static_cast<std::size_t>(month)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new MonthAccessible(w, month));
        return QAccessible::accessibleInterface(id);
    }
    static QAccessibleInterface *dayInterface(YearWindow *w, int month, int index)
    {
        if (index < 0 || index >= 31)
            return nullptr;
        QAccessible::Id &id = w->m_accessibles->days[static_cast<std::size_t>(month)][static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new DayAccessible(w, month, index));
        return QAccessible::accessibleInterface(id);
    }
    // Where `day` stands among its month's days, in date order.
    static int dayIndex(const YearWindow *w, const engine::Date &day)
    {
        int index = 0;
        for (const YearDay &d : w->page().months[static_cast<std::size_t>(day.month - 1)].days) {
            if (d.day == day.day)
                return index;
            index += d.day != 0 ? 1 : 0;
        }
        return -1;
    }
};

QAccessibleInterface *DayAccessible::parent() const
{
    if (!m_window)
        return nullptr;
    auto *year = static_cast<YearAccessible *>(QAccessible::queryAccessibleInterface(m_window.data()));
    return year ? year->monthInterface(m_month) : nullptr;
}

QAccessibleInterface *MonthAccessible::child(int index) const
{
    return m_window && index >= 0 && index < childCount() ? YearAccessible::dayInterface(m_window, m_month, index)
                                                          : nullptr;
}

namespace {

QAccessibleInterface *yearFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(YearWindow::staticMetaObject.className()) && object && object->isWidgetType())
        return new YearAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

YearWindow *YearWindow::of(const CalendarGrid &grid)
{
    for (YearWindow *window : windows()) {
        if (&window->m_grid == &grid)
            return window;
    }
    return nullptr;
}

YearWindow *YearWindow::open(CalendarGrid &grid)
{
    YearWindow *window = of(grid);
    if (!window) {
        QString error;
        PrintModule *module = printModule(error);
        if (!module) {
            rt::MsgBox(tr("The year cannot be shown: %1", "why the print module could not be loaded").arg(error));
            return nullptr;
        }
        window = new YearWindow(grid, *module);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus(Qt::OtherFocusReason);
    return window;
}

// A window of its own beside the frame, not one that stays in front of it:
// Enter brings the calendar in front of it. It goes when the calendar goes.
YearWindow::YearWindow(CalendarGrid &grid, PrintModule &module)
    : m_grid(grid)
    , m_module(module)
    , m_accessibles(std::make_unique<Accessibles>())
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(yearFactory);
        return true;
    }();
    (void)factoryInstalled;
    windows().push_back(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("yearWindow"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAutoFillBackground(true);
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    setPalette(paper);
    connect(grid.clientArea(), &QObject::destroyed, this, [this] {
        m_gridGone = true;
        std::erase(windows(), this);
        hide();
        deleteLater();
    });

    // The month the calendar shows, on today where that is in it, else on its first day.
    const engine::CalendarSystem &calendar = grid.calendarSystem();
    const engine::Date today = grid.today();
    if (grid.chosenDay() && grid.chosenDay()->year == grid.shownYear() && grid.chosenDay()->month == grid.shownMonth())
        m_focus = *grid.chosenDay();
    else if (today.year == grid.shownYear() && today.month == grid.shownMonth())
        m_focus = today;
    else
        m_focus = calendar.dayIn({grid.shownYear(), std::max(1, grid.shownMonth())}, 1).value_or(today);
    rebuild();

    // Four months across three rows, a little wider than high, in the
    // middle of the calendar's screen and whole on it.
    QSize size(1000, 720);
    if (const QScreen *screen = grid.clientArea()->window()->screen()) {
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(room.size() * 9 / 10);
        QRect placed(QPoint(), size);
        placed.moveCenter(room.center());
        setGeometry(placed);
    } else {
        resize(size);
    }
}

YearWindow::~YearWindow()
{
    std::erase(windows(), this);
    // A screen reader that held on to a month or a day finds it gone.
    for (const QAccessible::Id id : m_accessibles->months) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
    for (const auto &month : m_accessibles->days) {
        for (const QAccessible::Id id : month) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void YearWindow::rebuild()
{
    m_stale = true;
    setWindowTitle(tr("%1 at a glance", "the year window's title: the year").arg(m_focus.year));
    update();
}

void YearWindow::fresh() const
{
    if (!m_stale || m_gridGone)
        return;
    m_stale = false;
    // The holidays and own days the calendar window marks, found afresh in
    // its calendar system.
    m_holidays.choose(m_grid.holidays().shownCode());
    m_holidays.setOwnDays(m_grid.holidays().ownDays());
    m_holidays.showSky(m_grid.skyShown());
    YearMarks marks;
    marks.today = m_grid.today();
    marks.chosen = m_grid.chosenDay();
    marks.focused = m_focus;
    m_page = yearPage(m_focus.year, m_grid.calendarSystem(), m_grid.weekNumbersShown(), m_holidays, marks,
                      m_grid.secondCalendar(), m_grid.islamicOffset());
    m_page.onScreen = true;
    m_page.focusColour = palette().color(QPalette::Highlight).rgba();
    m_geometry = m_module.yearGeometry(QSizeF(rect().adjusted(margin, margin, -margin, -margin).size()), m_page);
}

void YearWindow::gridChanged()
{
    // The focus day stays the same date; the marks, the holidays and the
    // calendar system are the grid's as they are now.
    rebuild();
}

void YearWindow::focusOn(const engine::Date &day)
{
    if (m_gridGone)
        return;
    const engine::CalendarSystem &calendar = m_grid.calendarSystem();
    if (!calendar.isValid(day))
        return;
    const bool otherYear = day.year != m_focus.year;
    m_focus = day;
    if (otherYear || m_stale) {
        rebuild();
    } else {
        // Only the ring moves.
        for (YearMonthSheet &month : m_page.months) {
            for (YearDay &d : month.days)
                d.focused = false;
        }
        const int n = yearCellOf(day, calendar);
        if (n >= 0)
            m_page.months[static_cast<std::size_t>(day.month - 1)].days[static_cast<std::size_t>(n)].focused = true;
        update();
    }
    announceFocus();
}

void YearWindow::stepYears(int years)
{
    if (m_gridGone)
        return;
    const engine::CalendarSystem &calendar = m_grid.calendarSystem();
    const int year = std::clamp(m_focus.year + years, engine::firstYear, engine::lastYear);
    if (year == m_focus.year)
        return;
    if (const std::optional<engine::Date> day = calendar.dayIn({year, m_focus.month}, m_focus.day))
        focusOn(*day);
    else if (const std::optional<engine::Date> first = firstDayOf(year, calendar))
        focusOn(*first);
}

void YearWindow::showInCalendar()
{
    if (m_gridGone)
        return;
    m_grid.chooseDay(m_focus);
    QWidget *calendar = m_grid.clientArea()->window();
    calendar->setWindowState(calendar->windowState() & ~Qt::WindowMinimized);
    calendar->raise();
    calendar->activateWindow();
}

void YearWindow::printYear()
{
    if (m_gridGone)
        return;
    fresh();
    PrintPage paper;
    paper.docName = QString::number(m_focus.year);
    paper.parent = this;
    // Paper marks the holidays, the sky, the second calendar's months and the
    // week numbers, not today nor the days chosen.
    const YearPage page = yearPage(m_focus.year, m_grid.calendarSystem(), m_grid.weekNumbersShown(), m_holidays, {},
                                   m_grid.secondCalendar(), m_grid.islamicOffset());
    paper.landscape = yearFitsBetterAcross(m_module, page, false);
    paper.paint = [this, page](QPainter &painter, const QRect &area) { m_module.paintYear(painter, area, page); };
    // Said as a month's failure is.
    paper.failed = [title = paper.docName](const QString &printer, const QString &file) {
        rt::MsgBox(file.isEmpty()
                       ? QCoreApplication::translate("MonthActions", "%1 could not be printed on the printer %2.")
                             .arg(title, printer)
                       : QCoreApplication::translate("MonthActions", "%1 could not be printed on the file %2.")
                             .arg(title, file));
    };
    m_module.print(paper, installedPrintDialogs());
}

QRect YearWindow::dayRect(const engine::Date &day) const
{
    if (day.year != m_focus.year || m_gridGone)
        return {};
    fresh();
    const int n = yearCellOf(day, m_grid.calendarSystem());
    return n < 0 ? QRect() : m_geometry.cellRect(day.month - 1, n).translated(margin, margin).toAlignedRect();
}

QString YearWindow::dayText(const engine::Date &day) const
{
    if (m_gridGone)
        return {};
    // In the grid's words: its holidays, sky and second calendar.
    fresh();
    m_holidays.find(day.year, day.month, m_grid.calendarSystem());
    return DayFacts::dayText(m_grid, day, m_holidays.notesOn(day.day));
}

QString YearWindow::monthName(int month) const
{
    return calendarnames::monthTitle(m_focus.year, month);
}

std::optional<engine::Date> YearWindow::dayAt(const QPoint &position) const
{
    fresh();
    int m = 0;
    int n = 0;
    if (!m_geometry.cellAt(position - QPoint(margin, margin), m, n))
        return std::nullopt;
    const int day = m_page.months[static_cast<std::size_t>(m)].days[static_cast<std::size_t>(n)].day;
    if (day == 0)
        return std::nullopt;
    return engine::Date{m_focus.year, m + 1, day};
}

void YearWindow::announceFocus()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    auto *year = static_cast<YearAccessible *>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface *day = year ? year->focusChild() : nullptr) {
        QAccessibleEvent event(day, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

bool YearWindow::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const std::optional<engine::Date> day = dayAt(help->pos())) {
            QString text;
            rt::dispatch([&] { text = dayText(*day); });
            QToolTip::showText(help->globalPos(), text, this, dayRect(*day));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

void YearWindow::paintEvent(QPaintEvent *)
{
    fresh();
    QPainter painter(this);
    m_module.paintYear(painter, QRectF(rect().adjusted(margin, margin, -margin, -margin)), m_page);
}

void YearWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_stale = true;
}

void YearWindow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    announceFocus();
}

void YearWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_gridGone)
        return;
    const engine::CalendarSystem &calendar = m_grid.calendarSystem();
    const auto move = [&](int days) {
        const std::optional<engine::Date> day = days == 1    ? calendar.nextDay(m_focus)
                                                : days == -1 ? calendar.previousDay(m_focus)
                                                             : calendar.addDays(m_focus, days);
        if (day)
            focusOn(*day);
    };
    if (event->matches(QKeySequence::Print)) {
        rt::dispatch([this] { printYear(); });
        return;
    }
    // The help on this window, in the calendar's help window.
    if (event->matches(QKeySequence::HelpContents)) {
        rt::dispatch([this] { HelpWindow::open(m_grid.clientArea()->window(), yearHelpPage); });
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    rt::dispatch([&] {
        switch (event->key()) {
        case Qt::Key_Left:
            move(-1);
            break;
        case Qt::Key_Right:
            move(1);
            break;
        case Qt::Key_Up:
            move(-7);
            break;
        case Qt::Key_Down:
            move(7);
            break;
        case Qt::Key_PageUp:
            stepYears(-1);
            break;
        case Qt::Key_PageDown:
            stepYears(1);
            break;
        case Qt::Key_Home:
            if (const std::optional<engine::Date> first = firstDayOf(m_focus.year, calendar))
                focusOn(*first);
            break;
        case Qt::Key_End:
            if (const std::optional<engine::Date> last = lastDayOf(m_focus.year, calendar))
                focusOn(*last);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            showInCalendar();
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            event->ignore();
            return;
        }
        event->accept();
    });
}

void YearWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<engine::Date> day = dayAt(event->position().toPoint()))
            rt::dispatch([&] { focusOn(*day); });
    }
    QWidget::mousePressEvent(event);
}

void YearWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<engine::Date> day = dayAt(event->position().toPoint())) {
            rt::dispatch([&] {
                focusOn(*day);
                showInCalendar();
            });
            return;
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

void YearWindow::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // Turned towards the person (a negative delta): later years, as the grid's months.
    m_partialWheel -= event->angleDelta().y();
    const int notches = m_partialWheel / notch;
    m_partialWheel -= notches * notch;
    if (notches != 0)
        rt::dispatch([this, notches] { stepYears(notches); });
}

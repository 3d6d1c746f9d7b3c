#include "dayfacts.h"

#include "calendar/calendargrid.h"
#include "calendar/calendarnames.h"
#include "calendar/monthholidays.h"
#include "calendar/worlddates.h"
#include "engine/easter.h"
#include "language.h"
#include "runtime.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <array>
#include <utility>

namespace {

// "today", "in 12 days", "86,533 days ago": the count in the locale's digits.
QString fromToday(int days)
{
    switch (days) {
    case 0:
        return QCoreApplication::translate("DayFacts", "today");
    case 1:
        return QCoreApplication::translate("DayFacts", "tomorrow");
    case -1:
        return QCoreApplication::translate("DayFacts", "yesterday");
    default:
        return days > 0 ? QCoreApplication::translate("DayFacts", "in %Ln days", "two days or more", days)
                        : QCoreApplication::translate("DayFacts", "%Ln days ago", "two days or more", -days);
    }
}

QString fromChosen(int days)
{
    switch (days) {
    case 0:
        return QCoreApplication::translate("DayFacts", "the chosen day");
    case 1:
        return QCoreApplication::translate("DayFacts", "the day after the chosen day");
    case -1:
        return QCoreApplication::translate("DayFacts", "the day before the chosen day");
    default:
        return days > 0
                   ? QCoreApplication::translate("DayFacts", "%Ln days after the chosen day", "two days or more", days)
                   : QCoreApplication::translate("DayFacts", "%Ln days before the chosen day", "two days or more",
                                                 -days);
    }
}

// The description of a cell: its day's text, and its marks' words where that
// text does not say them already ("today" is said as the day's distance from
// today, "chosen day" as its distance from the chosen day).
QString withMarks(const QString &marks, const QString &facts)
{
    if (marks.isEmpty() || facts.isEmpty())
        return facts.isEmpty() ? marks : facts;
    const QStringList words = marks.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (!facts.contains(word.trimmed(), Qt::CaseInsensitive))
            return QCoreApplication::translate("DayFacts", "%1; %2", "the cell's marks, then what its day is")
                .arg(marks, facts);
    }
    return facts;
}

bool sameDay(const std::optional<engine::Date> &a, const engine::Date &b)
{
    return a && a->year == b.year && a->month == b.month && a->day == b.day;
}

// The feasts that fall on `day` in `calendar`: Western Easter and the days
// counted from it, and Orthodox Easter. Empty on any other day.
QString feastsOn(const engine::Date &day, const engine::CalendarSystem &calendar)
{
    if (day.year < engine::firstEasterYear || day.month < 3 || day.month > 6)
        return {};
    QStringList feasts;
    const std::array<std::pair<engine::Feast, const char *>, 4> western{{
        {engine::Feast::GoodFriday, QT_TRANSLATE_NOOP("DayFacts", "Good Friday")},
        {engine::Feast::EasterSunday, QT_TRANSLATE_NOOP("DayFacts", "Easter Sunday")},
        {engine::Feast::Ascension, QT_TRANSLATE_NOOP("DayFacts", "Ascension Day")},
        {engine::Feast::Pentecost, QT_TRANSLATE_NOOP("DayFacts", "Pentecost")},
    }};
    for (const auto &[feast, name] : western) {
        if (sameDay(engine::westernFeast(day.year, feast, calendar), day))
            feasts << QCoreApplication::translate("DayFacts", name);
    }
    if (sameDay(engine::easterSunday(day.year, engine::Computus::Orthodox, calendar), day))
        feasts << QCoreApplication::translate("DayFacts", "Orthodox Easter Sunday");
    return feasts.join(QStringLiteral(", "));
}

} // namespace

DayFacts::DayFacts(CalendarGrid &grid)
    : QObject(grid.clientArea())
    , m_grid(grid)
{
    for (int n = 0; n < engine::cellCount; ++n)
        grid.dayCell(n)->installEventFilter(this);
    m_listening = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

DayFacts::~DayFacts()
{
    QAccessible::removeActivationObserver(this);
}

void DayFacts::accessibilityActiveChanged(bool active)
{
    // On: every cell's text; off: back to the cells a person is at.
    m_listening = active;
    rt::dispatch([this] { update(); });
}

QString DayFacts::text(const engine::Date &day, const engine::Date &today, const std::optional<engine::Date> &chosen,
                       const engine::CalendarSystem &calendar)
{
    const QString date = calendarnames::dayTitle(day, calendar.weekday(day));
    const QString ofYear =
        QCoreApplication::translate("DayFacts", "day %1 of %n", "the day of the year, of the days in the year",
                                    calendar.daysInYear(day.year))
            .arg(calendar.dayOfYear(day));
    // The ISO week's year is said where it is not the day's: the first days
    // of January may be in the last week of the year before, the last days
    // of December in week 1 of the next.
    const engine::IsoWeek iso = calendar.week(day);
    const QString week = iso.year == day.year
                             ? QCoreApplication::translate("DayFacts", "week %1", "the ISO week").arg(iso.week)
                             : QCoreApplication::translate("DayFacts", "week %1 of %2", "the ISO week and its year")
                                   .arg(QString::number(iso.week), QString::number(iso.year));
    // Days between dates: this program's calendar counts its own (the day
    // after its 31 December 3200 is 1 January 3201), the others count days.
    auto number = [&calendar](const engine::Date &d) -> std::int32_t {
        return calendar.kind() == engine::CalendarSystem::Kind::Temporia ? engine::dayNumber(d) : calendar.jdn(d);
    };
    const QString distance = fromToday(number(day) - number(today));
    QString facts =
        chosen ? QCoreApplication::translate(
                     "DayFacts", "%1, %2, %3, %4, %5",
                     "the date, its day of the year, its week, how far it is from today and from the "
                     "chosen day")
                     .arg(date, ofYear, week, distance, fromChosen(number(day) - number(*chosen)))
               : QCoreApplication::translate("DayFacts", "%1, %2, %3, %4",
                                             "the date, its day of the year, its week, how far it is from today")
                     .arg(date, ofYear, week, distance);
    // Old Style beside New Style, and the day number historians and
    // astronomers date by.
    // A day the calendar names by the Julian calendar (all of them in the
    // Julian, those before the switch in a switched one) has its Gregorian
    // date beside it, every other day its Julian date.
    const engine::Jdn jdn = calendar.jdn(day);
    const bool julian = calendar.kind() == engine::CalendarSystem::Kind::Julian
                        || (calendar.kind() == engine::CalendarSystem::Kind::Switched
                            && jdn < calendar.jdn(calendar.firstGregorianDay()));
    const engine::Date other = julian ? engine::gregorianDateOf(jdn) : engine::julianDateOf(jdn);
    if (other.year >= engine::firstYear && other.year <= engine::lastYear) {
        const QString style = julian ? QCoreApplication::translate("DayFacts", "Gregorian: %1", "the same day's date")
                                     : QCoreApplication::translate("DayFacts", "Julian: %1", "the same day's date");
        facts = QCoreApplication::translate("DayFacts", "%1; %2; JDN %3",
                                            "the day's facts, its date in the other calendar, its Julian Day Number")
                    .arg(facts, style.arg(calendarnames::dateTitle(other)), QString::number(jdn));
    } else {
        facts = QCoreApplication::translate("DayFacts", "%1; JDN %2", "the day's facts, its Julian Day Number")
                    .arg(facts, QString::number(jdn));
    }
    if (const QString feasts = feastsOn(day, calendar); !feasts.isEmpty())
        facts = QCoreApplication::translate("DayFacts", "%1: %2", "the feasts of the day, then its facts")
                    .arg(feasts, facts);
    return facts;
}

QString DayFacts::notesText(const QList<DayNote> &notes)
{
    QStringList said;
    for (const DayNote &note : notes) {
        switch (note.kind) {
        case DayNote::Kind::DayOff:
            said << QCoreApplication::translate("DayFacts", "public holiday: %1", "the holiday's name").arg(note.name);
            break;
        case DayNote::Kind::Observance:
            said << QCoreApplication::translate("DayFacts", "observance: %1",
                                                "a day kept widely but not off, by its name")
                        .arg(note.name);
            break;
        case DayNote::Kind::OwnDay:
            said << QCoreApplication::translate("DayFacts", "my day: %1", "one of the person's own days, by its name")
                        .arg(note.name);
            break;
        case DayNote::Kind::Sky:
            said << note.name;
            break;
        }
    }
    return said.join(QStringLiteral("; "));
}

QString DayFacts::cellText(int n) const
{
    const int month = m_grid.shownMonth();
    if (month == 0)
        return {};
    const int day = m_grid.dayIn(n);
    if (day == 0)
        return {};
    return dayText(m_grid, {m_grid.shownYear(), month, day}, m_grid.holidays().notesOn(day));
}

QString DayFacts::dayText(const CalendarGrid &grid, const engine::Date &day, const QList<DayNote> &notes)
{
    QString facts = text(day, grid.today(), grid.chosenDay(), grid.calendarSystem());
    // The day in the second calendar, in full: "Hebrew: 1 Adar II 5784".
    if (const std::optional<engine::WorldCalendar> second = grid.secondCalendar()) {
        const engine::Jdn jdn = grid.calendarSystem().jdn(day);
        if (const std::optional<engine::WorldDate> date = worlddates::dateAt(*second, jdn, grid.islamicOffset()))
            facts =
                QCoreApplication::translate("DayFacts", "%1; %2: %3",
                                            "the day's facts, then another calendar's name and the day in it")
                    .arg(facts, worlddates::calendarName(*second), worlddates::inWords(*second, *date, rt::language()));
    }
    // The day's holidays first: what a person looks the day up for.
    const QString said = notesText(notes);
    if (said.isEmpty())
        return facts;
    return QCoreApplication::translate("DayFacts", "%1; %2", "the day's holidays, then what its day is")
        .arg(said, facts);
}

int DayFacts::cellIndex(const QObject *watched) const
{
    for (int n = 0; n < engine::cellCount; ++n) {
        if (watched == m_grid.dayCell(n))
            return n;
    }
    return -1;
}

bool DayFacts::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ToolTip && type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::Enter
        && type != QEvent::Leave)
        return false;
    const int n = cellIndex(watched);
    if (n < 0)
        return false;
    switch (type) {
    case QEvent::ToolTip:
        rt::dispatch([&] {
            const auto &help = static_cast<const QHelpEvent &>(*event);
            rt::TextBox *cell = m_grid.dayCell(n);
            if (const QString facts = cellText(n); facts.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help.globalPos(), facts, cell, cell->rect());
        });
        return true;
    case QEvent::FocusIn:
        m_focused = n;
        rt::dispatch([&] { describe(n); });
        return false;
    case QEvent::FocusOut:
        if (m_focused == n)
            m_focused = -1;
        rt::dispatch([&] { describe(n); });
        return false;
    case QEvent::Enter:
        m_hovered = n;
        rt::dispatch([&] { describe(n); });
        return false;
    case QEvent::Leave:
        if (m_hovered == n)
            m_hovered = -1;
        rt::dispatch([&] { describe(n); });
        return false;
    default:
        return false;
    }
}

// What a screen reader is given as a cell's description is the widget's
// own, as it stands: Qt's accessibility for line edits has no way to make it
// when asked, and an interface of the program's own for the cells would
// have to give up Qt's for their text, the day a screen reader reads (its
// text interface is Qt's private code). So the day's text is put into the
// description of the cells a screen reader can be at, as a person gets
// there: the cell with the focus (read as it takes the focus), the one under
// the mouse pointer (read by screen readers that follow the mouse), and,
// while an accessibility client is active, every cell of the month, which
// some readers go through one by one, in the program's first idle moment
// after the drawing or after the client comes. Otherwise a cell's
// description holds its marks' words alone, and a drawing makes the text of
// two cells at most.
bool DayFacts::wanted(int n) const
{
    return n == m_focused || n == m_hovered || m_listening;
}

void DayFacts::describe(int n)
{
    rt::TextBox *cell = m_grid.dayCell(n);
    const QString now = cell->accessibleDescription();
    auto &written = m_written[static_cast<std::size_t>(n)];
    auto &marks = m_marks[static_cast<std::size_t>(n)];
    if (written.isNull() || now != written)
        marks = now;
    const QString facts = wanted(n) ? cellText(n) : QString();
    const QString description = withMarks(marks, facts);
    written = facts.isEmpty() ? QString() : description;
    if (description != now)
        cell->setAccessibleDescription(description);
}

void DayFacts::update()
{
    // The cells a person is at, at once; the others, while a screen reader
    // listens (or to take back what is no longer wanted), once the program is idle.
    for (const int n : {m_focused, m_hovered}) {
        if (n >= 0)
            describe(n);
    }
    bool others = m_listening;
    for (int n = 0; n < engine::cellCount && !others; ++n)
        others = n != m_focused && n != m_hovered && !m_written[static_cast<std::size_t>(n)].isNull();
    if (others)
        queueUpdate();
}

void DayFacts::queueUpdate()
{
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    rt::whenIdle(this, [this] {
        m_updateQueued = false;
        for (int n = 0; n < engine::cellCount; ++n)
            describe(n);
    });
}

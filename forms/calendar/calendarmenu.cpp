#include "calendar/calendarmenu.h"

#include "calendar/calendargrid.h"
#include "dispatch.h"
#include "engine/monthtext.h"
#include "engine/reforms.h"
#include "services.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "14 September 1752".
QString dateText(const engine::Date &d)
{
    return QStringLiteral("%1 %2 %3")
        .arg(d.day)
        .arg(fromView(engine::monthName[static_cast<std::size_t>(d.month - 1)]))
        .arg(d.year);
}

QString isoText(const engine::Date &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

} // namespace

CalendarMenu::CalendarMenu(CalendarGrid &grid)
    : QObject(grid.clientArea())
    , m_grid(grid)
{
    auto *menu = new QMenu(QStringLiteral("Ca&lendar"), grid.clientArea());
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(*menu); });
    grid.clientArea()->addAction(menu->menuAction());
}

QString CalendarMenu::captionOf(const QString &name)
{
    const std::string n = name.toStdString();
    const std::optional<engine::CalendarSystem> calendar = engine::calendarNamed(n);
    if (!calendar)
        return {};
    switch (calendar->kind()) {
    case engine::CalendarSystem::Kind::Temporia:
        return {};
    case engine::CalendarSystem::Kind::Gregorian:
        return QStringLiteral("Gregorian");
    case engine::CalendarSystem::Kind::Julian:
        return QStringLiteral("Julian");
    case engine::CalendarSystem::Kind::Switched:
        break;
    }
    QString caption = QStringLiteral("Gregorian from %1").arg(dateText(calendar->firstGregorianDay()));
    if (const engine::Reform *reform = engine::reformOf(n); reform && n.size() == 2)
        caption += QStringLiteral(" (%1)").arg(fromView(reform->country));
    return caption;
}

void CalendarMenu::fill(QMenu &menu)
{
    menu.clear();
    const QString current = m_grid.calendarName();
    auto *group = new QActionGroup(&menu);
    auto choice = [&](QMenu &in, const QString &text, const QString &name) {
        QAction *action =
            in.addAction(text, this, [this, name] { rt::dispatch([&] { m_grid.chooseCalendar(name); }); });
        action->setCheckable(true);
        action->setChecked(name.compare(current, Qt::CaseInsensitive) == 0);
        group->addAction(action);
        return action;
    };
    choice(menu, QStringLiteral("&TEMPORIA's calendar"), QStringLiteral("temporia"));
    choice(menu, QStringLiteral("&Gregorian"), QStringLiteral("gregorian"));
    choice(menu, QStringLiteral("&Julian"), QStringLiteral("julian"));
    choice(menu, QStringLiteral("Julian, then Gregorian from 15 October 15&82"), QStringLiteral("1582"));
    choice(menu, QStringLiteral("Julian, then Gregorian from 14 September 175&2"), QStringLiteral("1752"));
    QMenu *countries = menu.addMenu(QStringLiteral("By &country"));
    // By the country's name, as a person looks for it.
    std::vector<const engine::Reform *> byName;
    for (const engine::Reform &reform : engine::reforms())
        byName.push_back(&reform);
    std::sort(byName.begin(), byName.end(),
              [](const engine::Reform *a, const engine::Reform *b) { return a->country < b->country; });
    for (const engine::Reform *reform : byName) {
        choice(*countries,
               QStringLiteral("%1 (%2): %3")
                   .arg(fromView(reform->country), fromView(reform->code), dateText(reform->firstGregorianDay)),
               fromView(reform->code));
    }
    // A typed switch: checked while it is the one shown.
    QAction *typed =
        menu.addAction(QStringLiteral("&Switch date..."), this, [this] { rt::dispatch([this] { askSwitchDate(); }); });
    typed->setCheckable(true);
    typed->setChecked(current.size() == 10 && current.at(4) == QLatin1Char('-'));
    group->addAction(typed);
}

void CalendarMenu::askSwitchDate()
{
    const engine::CalendarSystem &shown = m_grid.calendarSystem();
    const engine::Date suggested =
        shown.kind() == engine::CalendarSystem::Kind::Switched ? shown.firstGregorianDay() : engine::Date{1582, 10, 15};
    QString text = isoText(suggested);
    QWidget *parent = m_grid.clientArea()->window();
    QString problem;
    for (;;) {
        bool ok = false;
        QString label = QStringLiteral("The first day of the Gregorian calendar (YYYY-MM-DD);\n"
                                       "the Julian calendar runs until the day before it:");
        if (!problem.isEmpty())
            label = problem + QStringLiteral("\n\n") + label;
        text =
            QInputDialog::getText(parent, QStringLiteral("Switch date"), label, QLineEdit::Normal, text, &ok).trimmed();
        if (!ok)
            return;
        // Only a date here: names and country codes have their own items.
        const bool isDate = text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-');
        if (isDate && engine::calendarNamed(text.toStdString())) {
            m_grid.chooseCalendar(text);
            return;
        }
        rt::services().messages->beep();
        problem = QStringLiteral("\u201C%1\u201D is no switch date: type a Gregorian date from 0200-03-01 to "
                                 "9999-12-31 as YYYY-MM-DD.")
                      .arg(text);
    }
}

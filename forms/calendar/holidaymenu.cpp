#include "calendar/holidaymenu.h"

#include "calendar/calendargrid.h"
#include "calendar/holidaychooser.h"
#include "calendar/monthholidays.h"
#include "dispatch.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

HolidayMenu::HolidayMenu(CalendarGrid &grid)
    : QObject(grid.clientArea())
    , m_grid(grid)
{
    auto *menu = new QMenu(tr("Holida&ys", "the grid's menu: the public holidays marked"), grid.clientArea());
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(*menu); });
    grid.clientArea()->addAction(menu->menuAction());
}

QString HolidayMenu::unknownYearLine() const
{
    const MonthHolidays &holidays = m_grid.holidays();
    const std::optional<engine::YearRange> known = holidays.knownYears();
    const int year = m_grid.shownYear();
    if (!known || m_grid.shownMonth() == 0 || known->has(year))
        return {};
    // Tables run on to the last year the program shows unless a place was given up.
    if (known->last >= engine::lastYear)
        return tr("The holidays of %1 are known from %2 on", "a place, the first year its holidays are known")
            .arg(holidays.shownName())
            .arg(known->first);
    return tr("The holidays of %1 are known from %2 to %3", "a place, the first and last years its holidays are known")
        .arg(holidays.shownName())
        .arg(known->first)
        .arg(known->last);
}

void HolidayMenu::fill(QMenu &menu)
{
    menu.clear();
    const MonthHolidays &holidays = m_grid.holidays();
    const QString shown = holidays.shownCode();
    auto *group = new QActionGroup(&menu);
    auto choice = [&](const QString &text, const QString &code) {
        QAction *action =
            menu.addAction(text, this, [this, code] { rt::dispatch([&] { m_grid.chooseHolidays(code); }); });
        action->setCheckable(true);
        action->setChecked(code.compare(shown, Qt::CaseInsensitive) == 0);
        group->addAction(action);
        return action;
    };
    choice(tr("&None", "no public holidays marked"), QStringLiteral("none"));
    // The place shown, by its name (an ampersand in it is no access key).
    if (shown != QLatin1String("none"))
        choice(holidays.shownName().replace(QLatin1Char('&'), QStringLiteral("&&")), shown);
    menu.addSeparator();
    menu.addAction(tr("&Choose a place...", "a country or a region for the public holidays"), this,
                   [this] { rt::dispatch([this] { askPlace(); }); });
    if (const QString line = unknownYearLine(); !line.isEmpty()) {
        menu.addSeparator();
        menu.addAction(line)->setEnabled(false);
    }
}

void HolidayMenu::askPlace()
{
    HolidayChooser chooser(m_grid.holidays().shownCode(), m_grid.clientArea()->window());
    if (chooser.exec() != QDialog::Accepted)
        return;
    if (const std::optional<QString> code = chooser.chosen())
        m_grid.chooseHolidays(*code);
}

#include "calendar/calendarmenu.h"

#include "calendar/calendargrid.h"
#include "calendar/calendarnames.h"
#include "calendar/worlddates.h"
#include "dispatch.h"
#include "engine/monthtext.h"
#include "engine/reforms.h"
#include "services.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString isoText(const engine::Date &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

// The countries' names for translation (the engine's table has them in English).
[[maybe_unused]] constexpr std::array countryNames{
    QT_TRANSLATE_NOOP("Countries", "Albania"),        QT_TRANSLATE_NOOP("Countries", "Austria"),
    QT_TRANSLATE_NOOP("Countries", "Australia"),      QT_TRANSLATE_NOOP("Countries", "Belgium"),
    QT_TRANSLATE_NOOP("Countries", "Bulgaria"),       QT_TRANSLATE_NOOP("Countries", "Canada"),
    QT_TRANSLATE_NOOP("Countries", "Switzerland"),    QT_TRANSLATE_NOOP("Countries", "China"),
    QT_TRANSLATE_NOOP("Countries", "Czech Republic"), QT_TRANSLATE_NOOP("Countries", "Germany"),
    QT_TRANSLATE_NOOP("Countries", "Denmark"),        QT_TRANSLATE_NOOP("Countries", "Spain"),
    QT_TRANSLATE_NOOP("Countries", "Finland"),        QT_TRANSLATE_NOOP("Countries", "France"),
    QT_TRANSLATE_NOOP("Countries", "United Kingdom"), QT_TRANSLATE_NOOP("Countries", "Greece"),
    QT_TRANSLATE_NOOP("Countries", "Hungary"),        QT_TRANSLATE_NOOP("Countries", "Iceland"),
    QT_TRANSLATE_NOOP("Countries", "Italy"),          QT_TRANSLATE_NOOP("Countries", "Japan"),
    QT_TRANSLATE_NOOP("Countries", "Lithuania"),      QT_TRANSLATE_NOOP("Countries", "Luxembourg"),
    QT_TRANSLATE_NOOP("Countries", "Latvia"),         QT_TRANSLATE_NOOP("Countries", "Netherlands"),
    QT_TRANSLATE_NOOP("Countries", "Norway"),         QT_TRANSLATE_NOOP("Countries", "Poland"),
    QT_TRANSLATE_NOOP("Countries", "Portugal"),       QT_TRANSLATE_NOOP("Countries", "Romania"),
    QT_TRANSLATE_NOOP("Countries", "Russia"),         QT_TRANSLATE_NOOP("Countries", "Sweden"),
    QT_TRANSLATE_NOOP("Countries", "Slovenia"),       QT_TRANSLATE_NOOP("Countries", "Turkey"),
    QT_TRANSLATE_NOOP("Countries", "United States"),  QT_TRANSLATE_NOOP("Countries", "Yugoslavia"),
};

// A country's name in the windows' language.
QString countryName(const engine::Reform &reform)
{
    const std::string name(reform.country);
    return QCoreApplication::translate("Countries", name.c_str());
}

} // namespace

CalendarMenu::CalendarMenu(CalendarGrid &grid)
    : QObject(grid.clientArea())
    , m_grid(grid)
{
    auto *menu = new QMenu(tr("Ca&lendar", "the grid's menu: the calendar system"), grid.clientArea());
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(*menu); });
    grid.clientArea()->addAction(menu->menuAction());
    auto *second =
        new QMenu(tr("Seco&nd calendar", "the grid's menu: a calendar shown beside the days"), grid.clientArea());
    connect(second, &QMenu::aboutToShow, this, [this, second] { fillSecond(*second); });
    grid.clientArea()->addAction(second->menuAction());
}

void CalendarMenu::fillSecond(QMenu &menu)
{
    menu.clear();
    const std::optional<engine::WorldCalendar> current = m_grid.secondCalendar();
    const int offset = m_grid.islamicOffset();
    auto *calendars = new QActionGroup(&menu);
    auto choice = [&](const QString &text, std::optional<engine::WorldCalendar> calendar) {
        QAction *action = menu.addAction(text, this, [this, calendar] {
            rt::dispatch([&] { m_grid.chooseSecondCalendar(calendar, m_grid.islamicOffset()); });
        });
        action->setCheckable(true);
        action->setChecked(calendar == current);
        calendars->addAction(action);
    };
    const QString none = tr("&None", "no second calendar");
    const QString islamicDays = tr("&Islamic months begin", "a submenu: the days the Islamic months are moved by");
    choice(none, std::nullopt);
    menu.addSeparator();
    // Each calendar by its name, with the first of its letters that no other
    // item of the menu has as its access key: the names with the fewest
    // letters choose first, so that "Chinese" still finds one in English.
    QString taken;
    for (const QString &text : {none, islamicDays}) {
        if (const qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size())
            taken += text.at(at + 1).toLower();
    }
    std::array<QString, engine::worldCalendars.size()> names;
    std::array<qsizetype, engine::worldCalendars.size()> letters{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = worlddates::calendarName(engine::worldCalendars[i]);
        QString distinct;
        for (const QChar c : names[i]) {
            if (c.isLetter() && !distinct.contains(c.toLower()))
                distinct += c.toLower();
        }
        letters[i] = distinct.size();
    }
    for (std::size_t round = 0; round < names.size(); ++round) {
        const auto next = static_cast<std::size_t>(std::min_element(letters.begin(), letters.end()) - letters.begin());
        letters[next] = std::numeric_limits<qsizetype>::max();
        QString &name = names[next];
        for (qsizetype at = 0; at < name.size(); ++at) {
            const QChar letter = name.at(at).toLower();
            if (letter.isLetter() && !taken.contains(letter)) {
                taken += letter;
                name.insert(at, QLatin1Char('&'));
                break;
            }
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        choice(names[i], engine::worldCalendars[i]);
    menu.addSeparator();
    // Where the months begin by sighting: a day or two off the reckoning.
    QMenu *days = menu.addMenu(islamicDays);
    days->setEnabled(current && engine::isIslamic(*current));
    auto *offsets = new QActionGroup(days);
    // A month that begins a day earlier puts every date a day on.
    for (int by = worlddates::maxIslamicOffset; by >= -worlddates::maxIslamicOffset; --by) {
        const QString text = by == 0 ? tr("as &reckoned", "the Islamic months not moved")
                             : by > 0
                                 ? tr("%n day(s) earlier", "the Islamic months begin days before the reckoning", by)
                                 : tr("%n day(s) later", "the Islamic months begin days after the reckoning", -by);
        QAction *action = days->addAction(text, this, [this, by] {
            rt::dispatch([&] { m_grid.chooseSecondCalendar(m_grid.secondCalendar(), by); });
        });
        action->setCheckable(true);
        action->setChecked(by == offset);
        offsets->addAction(action);
    }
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
        return tr("Gregorian", "the calendar named in the window's caption");
    case engine::CalendarSystem::Kind::Julian:
        return tr("Julian", "the calendar named in the window's caption");
    case engine::CalendarSystem::Kind::Switched:
        break;
    }
    QString caption = tr("Gregorian from %1", "the caption: the switch's first Gregorian day")
                          .arg(calendarnames::dateTitle(calendar->firstGregorianDay()));
    if (const engine::Reform *reform = engine::reformOf(n); reform && n.size() == 2)
        caption = tr("%1 (%2)", "the caption: the switch, then its country").arg(caption, fromView(reform->code));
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
    choice(menu, tr("&TEMPORIA's calendar"), QStringLiteral("temporia"));
    choice(menu, tr("&Gregorian", "the calendar system"), QStringLiteral("gregorian"));
    choice(menu, tr("&Julian", "the calendar system"), QStringLiteral("julian"));
    // The switches by their months' letters, not the years' digits: some
    // keyboards (French ones) type digits with Shift.
    choice(menu, tr("Julian, then Gregorian from 15 &October 1582"), QStringLiteral("1582"));
    choice(menu, tr("Julian, then Gregorian from 14 Se&ptember 1752"), QStringLiteral("1752"));
    QMenu *countries = menu.addMenu(tr("By &country"));
    // By the country's name, as a person looks for it.
    std::vector<const engine::Reform *> byName;
    for (const engine::Reform &reform : engine::reforms())
        byName.push_back(&reform);
    std::sort(byName.begin(), byName.end(), [](const engine::Reform *a, const engine::Reform *b) {
        return QString::localeAwareCompare(countryName(*a), countryName(*b)) < 0;
    });
    for (const engine::Reform *reform : byName) {
        choice(
            *countries,
            tr("%1 (%2): %3", "a country, its code and its first Gregorian day")
                .arg(countryName(*reform), fromView(reform->code), calendarnames::dateTitle(reform->firstGregorianDay)),
            fromView(reform->code));
    }
    // A typed switch: checked while it is the one shown.
    QAction *typed = menu.addAction(tr("&Switch date..."), this, [this] { rt::dispatch([this] { askSwitchDate(); }); });
    typed->setCheckable(true);
    typed->setChecked(current.size() == 10 && current.at(4) == QLatin1Char('-'));
    group->addAction(typed);
    // What the grid shows besides the days, in any calendar.
    menu.addSeparator();
    QAction *sky = menu.addAction(tr("&Moon phases and seasons"), this,
                                  [this](bool checked) { rt::dispatch([this, checked] { m_grid.showSky(checked); }); });
    sky->setCheckable(true);
    sky->setChecked(m_grid.skyShown());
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
        QString label = tr("The first day of the Gregorian calendar (YYYY-MM-DD);\n"
                           "the Julian calendar runs until the day before it:");
        if (!problem.isEmpty())
            label = problem + QStringLiteral("\n\n") + label;
        text = QInputDialog::getText(parent, tr("Switch date", "the dialog's caption"), label, QLineEdit::Normal, text,
                                     &ok)
                   .trimmed();
        if (!ok)
            return;
        // Only a date here: names and country codes have their own items.
        const bool isDate = text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-');
        if (isDate && engine::calendarNamed(text.toStdString())) {
            m_grid.chooseCalendar(text);
            return;
        }
        rt::services().messages->beep();
        problem = tr("\u201C%1\u201D is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as "
                     "YYYY-MM-DD.")
                      .arg(text);
    }
}

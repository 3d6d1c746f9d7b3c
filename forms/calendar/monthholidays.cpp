#include "monthholidays.h"

#include "owndays.h"
#include "shell/daytext.h"

#include "language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

rt::TextBox::SkyMark skyMarkOf(engine::SkyEvent event)
{
    switch (event) {
    case engine::SkyEvent::NewMoon:
        return rt::TextBox::SkyMark::NewMoon;
    case engine::SkyEvent::FirstQuarter:
        return rt::TextBox::SkyMark::FirstQuarter;
    case engine::SkyEvent::FullMoon:
        return rt::TextBox::SkyMark::FullMoon;
    case engine::SkyEvent::LastQuarter:
        return rt::TextBox::SkyMark::LastQuarter;
    default:
        return rt::TextBox::SkyMark::Season;
    }
}

void MonthHolidays::choose(const QString &code)
{
    m_choice = code.trimmed();
    m_resolved = false;
    m_place = {};
    m_found.reset();
    m_years = {};
}

void MonthHolidays::setOwnDays(const engine::HolidayRules *rules)
{
    m_ownDays = rules;
    // The same object may hold other days now (its file was read again).
    m_found.reset();
    m_years = {};
}

void MonthHolidays::showSky(bool shown)
{
    m_sky = shown;
    m_found.reset();
}

QString MonthHolidays::skyText(const engine::LocalSkyEvent &event)
{
    return skyWords(event, worlddates::windowsTranslate);
}

const MonthHolidays::Year &MonthHolidays::yearOf(int year, const engine::CalendarSystem &calendar)
{
    for (const std::optional<Year> &y : m_years) {
        if (y && y->year == year && y->kind == calendar.kind() && y->firstGregorian == calendar.firstGregorianDay()
            && y->region == m_place.region && y->ownDays == m_ownDays)
            return *y;
    }
    Year found{year, calendar.kind(), calendar.firstGregorianDay(), m_place.region, m_ownDays, {}, {}};
    // From the first day the year has to its last (a switch may leave out whole months).
    std::optional<engine::Jdn> first;
    std::optional<engine::Jdn> last;
    for (int month = 1; month <= 12; ++month) {
        if (const engine::MonthDays days = calendar.monthDays(year, month); days.count() > 0) {
            if (!first)
                first = calendar.jdn({year, month, days.first()});
            last = calendar.jdn({year, month, days.last()});
        }
    }
    if (first && last) {
        if (m_place)
            found.place = engine::holidaysBetween(*m_place.rules, *m_place.region, *first, *last);
        if (m_ownDays != nullptr)
            found.own = engine::holidaysBetween(*m_ownDays, m_ownDays->country, *first, *last);
    }
    std::optional<Year> &slot = m_years[m_nextYear];
    m_nextYear = (m_nextYear + 1) % m_years.size();
    slot = std::move(found);
    return *slot;
}

const MonthHolidays::SkyYear &MonthHolidays::skyYearOf(int year, const engine::CalendarSystem &calendar)
{
    const std::optional<engine::Date> firstDay = calendar.dayIn({year, 1}, 1);
    const std::optional<engine::Date> lastDay = calendar.dayIn({year, 12}, 31);
    const engine::Jdn first = firstDay ? calendar.jdn(*firstDay) : 1;
    const engine::Jdn last = lastDay ? calendar.jdn(*lastDay) : 0;
    const std::string language = tableLanguage();
    for (const std::optional<SkyYear> &y : m_skyYears) {
        if (y && y->first == first && y->last == last && y->language == language)
            return *y;
    }
    SkyYear found{first, last, language, {}};
    for (const engine::LocalSkyEvent &e : engine::localSkyEvents(first, last, engine::SkyKinds::Both))
        found.events.emplace_back(e, skyText(e));
    std::optional<SkyYear> &slot = m_skyYears[m_nextSkyYear];
    m_nextSkyYear = (m_nextSkyYear + 1) % m_skyYears.size();
    slot = std::move(found);
    return *slot;
}

QString MonthHolidays::localeCountry()
{
    return QString::fromStdString(engine::holidayCountryOfLocale(rt::timeLocaleName().toStdString()));
}

void MonthHolidays::resolve() const
{
    if (m_resolved)
        return;
    m_resolved = true;
    if (m_choice.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return;
    const QString code = m_choice.isEmpty() ? localeCountry() : m_choice;
    if (code.isEmpty())
        return;
    m_place = engine::findHolidayPlace(code.toStdString());
    if (!m_place)
        std::fprintf(stderr, "temporia: the holidays \"%s\" are not of a region this program knows; showing none\n",
                     qPrintable(code));
}

std::string MonthHolidays::tableLanguage()
{
    return rt::language().left(2).toStdString();
}

QString MonthHolidays::nameOf(const engine::HolidayNames &names)
{
    return fromUtf8(names.in(tableLanguage()));
}

QString MonthHolidays::placeName(const engine::HolidayRules &rules, const engine::HolidayRegion &region)
{
    QString country = nameOf(rules.country.names);
    if (&region == &rules.country)
        return country;
    return QCoreApplication::translate("MonthHolidays", "%1: %2", "a country, then one of its regions")
        .arg(country, nameOf(region.names));
}

QString MonthHolidays::shownCode() const
{
    resolve();
    return m_place ? fromUtf8(m_place.region->code) : QStringLiteral("none");
}

QString MonthHolidays::shownName() const
{
    resolve();
    return m_place ? placeName(*m_place.rules, *m_place.region) : QString();
}

std::optional<engine::YearRange> MonthHolidays::knownYears() const
{
    resolve();
    if (!m_place)
        return std::nullopt;
    return engine::knownYears(*m_place.rules, *m_place.region);
}

const std::vector<DayNote> &MonthHolidays::find(int year, int month, const engine::CalendarSystem &calendar)
{
    resolve();
    const Key key{year,           month,     calendar.kind(), calendar.firstGregorianDay(),
                  m_place.region, m_ownDays, m_sky,           tableLanguage()};
    if (m_found == key)
        return m_notes;
    m_found = key;
    m_notes.clear();
    const engine::MonthDays days = calendar.monthDays(year, month);
    if ((!m_place && m_ownDays == nullptr && !m_sky) || days.count() == 0)
        return m_notes;
    const engine::Jdn first = calendar.jdn({year, month, days.first()});
    const engine::Jdn last = calendar.jdn({year, month, days.last()});
    const std::string language = tableLanguage();
    // The day of the month shown that a day number is (a switch's gap lies between first and last).
    auto dayOf = [&](engine::Jdn jdn) {
        const std::optional<engine::Date> date = calendar.dateOf(jdn);
        return date && date->year == year && date->month == month ? date->day : 0;
    };
    const Year &holidays = yearOf(year, calendar);
    auto add = [&](const engine::HolidayRules &rules, const std::vector<engine::Holiday> &days, bool own) {
        for (const engine::Holiday &h : days) {
            if (h.day < first || h.day > last)
                continue;
            if (const int day = dayOf(h.day)) {
                const DayNote::Kind kind = own            ? DayNote::Kind::OwnDay
                                           : h.isDayOff() ? DayNote::Kind::DayOff
                                                          : DayNote::Kind::Observance;
                m_notes.push_back(
                    {day, kind, own ? ownDayName(rules, h) : fromUtf8(engine::holidayName(rules, h, language))});
            }
        }
    };
    if (m_place)
        add(*m_place.rules, holidays.place, false);
    if (m_ownDays != nullptr)
        add(*m_ownDays, holidays.own, true);
    if (m_sky) {
        // On their local days, in the month's own days: none in a switch's gap.
        for (const auto &[e, text] : skyYearOf(year, calendar).events) {
            if (e.day < first || e.day > last)
                continue;
            if (const int day = dayOf(e.day))
                m_notes.push_back({day, DayNote::Kind::Sky, text, e.event});
        }
    }
    // The public holidays of a day before the person's own, and the sky after them.
    std::stable_sort(m_notes.begin(), m_notes.end(), [](const DayNote &a, const DayNote &b) { return a.day < b.day; });
    return m_notes;
}

QList<DayNote> MonthHolidays::notesOn(int day) const
{
    QList<DayNote> on;
    for (const DayNote &note : m_notes) {
        if (note.day == day)
            on << note;
    }
    return on;
}

bool MonthHolidays::isDayOff(int day) const
{
    return std::any_of(m_notes.begin(), m_notes.end(),
                       [day](const DayNote &n) { return n.day == day && n.kind == DayNote::Kind::DayOff; });
}

std::optional<engine::SkyEvent> MonthHolidays::skyOn(int day) const
{
    const auto sky = std::find_if(m_notes.begin(), m_notes.end(),
                                  [day](const DayNote &n) { return n.day == day && n.kind == DayNote::Kind::Sky; });
    return sky != m_notes.end() ? std::optional<engine::SkyEvent>(sky->sky) : std::nullopt;
}

bool MonthHolidays::isOwnDay(int day) const
{
    return std::any_of(m_notes.begin(), m_notes.end(),
                       [day](const DayNote &n) { return n.day == day && n.kind == DayNote::Kind::OwnDay; });
}

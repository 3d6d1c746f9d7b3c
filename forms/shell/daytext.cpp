#include "daytext.h"

#include "engine/easter.h"
#include "engine/sky.h"
#include "engine/worldcalendars.h"
#include "language.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// 2024-W11; the week of the first days of year 0 is -0001-W52.
QString isoWeek(const engine::IsoWeek &week)
{
    return QStringLiteral("%1%2-W%3")
        .arg(week.year < 0 ? QStringLiteral("-") : QString())
        .arg(std::abs(week.year), 4, 10, QLatin1Char('0'))
        .arg(week.week, 2, 10, QLatin1Char('0'));
}

QString isoDate(const engine::Date &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

bool sameDay(const std::optional<engine::Date> &a, const engine::Date &b)
{
    return a && *a == b;
}

} // namespace

QString skyWords(const engine::LocalSkyEvent &event, worlddates::Translate translate)
{
    QString time = QStringLiteral("%1:%2")
                       .arg(event.minute / 60, 2, 10, QLatin1Char('0'))
                       .arg(event.minute % 60, 2, 10, QLatin1Char('0'));
    if (event.approximate)
        time = translate("MonthHolidays", "about %1", "a time of the sky that is approximate").arg(time);
    switch (event.event) {
    case engine::SkyEvent::NewMoon:
        return translate("MonthHolidays", "New moon at %1", "a local time").arg(time);
    case engine::SkyEvent::FirstQuarter:
        return translate("MonthHolidays", "First quarter at %1", "the moon's; a local time").arg(time);
    case engine::SkyEvent::FullMoon:
        return translate("MonthHolidays", "Full moon at %1", "a local time").arg(time);
    case engine::SkyEvent::LastQuarter:
        return translate("MonthHolidays", "Last quarter at %1", "the moon's; a local time").arg(time);
    case engine::SkyEvent::MarchEquinox:
        return translate("MonthHolidays", "March equinox at %1, spring begins in the northern hemisphere",
                         "a local time")
            .arg(time);
    case engine::SkyEvent::JuneSolstice:
        return translate("MonthHolidays", "June solstice at %1, summer begins in the northern hemisphere",
                         "a local time")
            .arg(time);
    case engine::SkyEvent::SeptemberEquinox:
        return translate("MonthHolidays", "September equinox at %1, autumn begins in the northern hemisphere",
                         "a local time")
            .arg(time);
    case engine::SkyEvent::DecemberSolstice:
        return translate("MonthHolidays", "December solstice at %1, winter begins in the northern hemisphere",
                         "a local time")
            .arg(time);
    }
    return {};
}

QString dayFacts(const DayRequest &request)
{
    const engine::CalendarSystem &calendar = request.calendar;
    const engine::Date &day = request.day;
    const worlddates::Translate translate = request.translate;
    const QLocale locale = rt::localeOf(request.language);
    const engine::Jdn jdn = calendar.jdn(day);
    QString out;
    const auto line = [&out](const char *key, const QString &value) {
        out += QLatin1String(key) + QStringLiteral(": ") + value + QLatin1Char('\n');
    };
    // The day in the Julian or the Gregorian calendar, within the years 0-9999.
    const auto proleptic = [&](const char *key, const engine::Date &d) {
        if (d.year >= engine::firstYear && d.year <= engine::lastYear)
            line(key, isoDate(d) + QLatin1Char(' ')
                          + worlddates::dateWords(d.day, locale.monthName(d.month, QLocale::LongFormat),
                                                  QString::number(d.year), translate));
    };

    line("date", isoDate(day));
    line("weekday", locale.dayName(calendar.weekday(day), QLocale::LongFormat));
    line("day-of-year", QString::number(calendar.dayOfYear(day)));
    line("iso-week", isoWeek(calendar.week(day)));
    line("jdn", QString::number(jdn));
    proleptic("julian", engine::julianDateOf(jdn));
    proleptic("gregorian", engine::gregorianDateOf(jdn));
    for (const engine::WorldCalendar world : engine::worldCalendars) {
        const std::optional<engine::WorldDate> date = engine::worldDateOf(world, jdn);
        if (!date)
            continue;
        const std::string key(engine::worldKey(world));
        line(key.c_str(), worlddates::numbers(world, *date) + QLatin1Char(' ')
                              + worlddates::inWords(world, *date, request.language, translate));
    }

    // The feasts the window names: Western Easter and the days counted from
    // it, and the Orthodox Easter.
    if (day.year >= engine::firstEasterYear) {
        const std::array<std::pair<engine::Feast, const char *>, 4> western{{
            {engine::Feast::GoodFriday, QT_TRANSLATE_NOOP("CommandLine", "Good Friday")},
            {engine::Feast::EasterSunday, QT_TRANSLATE_NOOP("CommandLine", "Easter Sunday")},
            {engine::Feast::Ascension, QT_TRANSLATE_NOOP("CommandLine", "Ascension Day")},
            {engine::Feast::Pentecost, QT_TRANSLATE_NOOP("CommandLine", "Pentecost")},
        }};
        for (const auto &[feast, name] : western) {
            if (sameDay(engine::westernFeast(day.year, feast, calendar), day))
                line("feast", translate("CommandLine", name, nullptr));
        }
        if (sameDay(engine::easterSunday(day.year, engine::Computus::Orthodox, calendar), day))
            line("feast", translate("CommandLine", "Orthodox Easter Sunday", nullptr));
    }
    for (const ShownHoliday &holiday : request.holidays)
        line("holiday", QString::fromStdString(holiday.name));

    // The moon at the day's local noon, lit part and age as numbers, then in
    // words with the principal phase the day has; the season a day begins.
    const std::vector<engine::LocalSkyEvent> sky = engine::localSkyEvents(jdn, jdn, engine::SkyKinds::Both);
    const engine::MoonState moon = engine::moonAt(engine::localNoon(jdn));
    const double percent = std::round(moon.illuminated * 100);
    const double age = std::round(moon.age * 10) / 10;
    QString words = translate("CommandLine", "%1% illuminated, %2 days old", "the moon's lit part, its age")
                        .arg(QString::number(percent, 'f', 0), locale.toString(age, 'f', 1));
    for (const engine::LocalSkyEvent &event : sky) {
        if (engine::isMoonPhase(event.event))
            words += QStringLiteral(", ") + skyWords(event, translate);
    }
    line("moon", QString::number(percent / 100, 'f', 2) + QLatin1Char(' ') + QString::number(age, 'f', 1)
                     + QLatin1Char(' ') + words);
    for (const engine::LocalSkyEvent &event : sky) {
        if (!engine::isMoonPhase(event.event))
            line("season", skyWords(event, translate));
    }
    return out;
}

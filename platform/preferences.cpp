#include "preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace rt {
namespace {

// The version of the file's layout this program writes and understands.
constexpr int fileVersion = 1;

const QString versionKey = QStringLiteral("version");
const QString weekNumbersKey = QStringLiteral("calendar/weekNumbers");
const QString calendarKey = QStringLiteral("calendar/system");
const QString holidaysKey = QStringLiteral("calendar/holidays");
const QString skyKey = QStringLiteral("calendar/sky");
const QString secondCalendarKey = QStringLiteral("calendar/second");
const QString islamicOffsetKey = QStringLiteral("calendar/islamicOffset");
constexpr int maxIslamicOffset = 2;
const QString defaultCalendar = QStringLiteral("temporia");

// "true" and "false" as QSettings writes them; anything else is no answer.
std::optional<bool> boolean(const QVariant &value)
{
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

} // namespace

Preferences::Preferences(QString file)
    : m_file(std::move(file))
{
}

QString Preferences::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/temporia/temporia.conf");
}

bool Preferences::weekNumbers() const
{
    if (m_weekNumbersThisRun)
        return *m_weekNumbersThisRun;
    load();
    return m_weekNumbers;
}

void Preferences::setWeekNumbers(bool on)
{
    load();
    m_weekNumbersThisRun.reset();
    if (on == m_weekNumbers)
        return;
    m_weekNumbers = on;
    save();
}

void Preferences::setWeekNumbersForThisRun(bool on)
{
    m_weekNumbersThisRun = on;
}

bool Preferences::sky() const
{
    load();
    return m_sky;
}

void Preferences::setSky(bool on)
{
    load();
    if (on == m_sky)
        return;
    m_sky = on;
    save();
}

QString Preferences::calendar() const
{
    if (m_calendarThisRun)
        return *m_calendarThisRun;
    load();
    return m_calendar.isEmpty() ? defaultCalendar : m_calendar;
}

void Preferences::setCalendar(const QString &name)
{
    load();
    m_calendarThisRun.reset();
    if (name == calendar())
        return;
    m_calendar = name;
    save();
}

void Preferences::setCalendarForThisRun(const QString &name)
{
    m_calendarThisRun = name;
}

QString Preferences::holidays() const
{
    if (m_holidaysThisRun)
        return *m_holidaysThisRun;
    load();
    return m_holidays;
}

void Preferences::setHolidays(const QString &code)
{
    load();
    m_holidaysThisRun.reset();
    if (code == m_holidays)
        return;
    m_holidays = code;
    save();
}

void Preferences::setHolidaysForThisRun(const QString &code)
{
    m_holidaysThisRun = code;
}

QString Preferences::secondCalendar() const
{
    load();
    return m_secondCalendar;
}

void Preferences::setSecondCalendar(const QString &name)
{
    load();
    if (name == m_secondCalendar)
        return;
    m_secondCalendar = name;
    save();
}

int Preferences::islamicOffset() const
{
    load();
    return m_islamicOffset;
}

void Preferences::setIslamicOffset(int days)
{
    load();
    days = std::clamp(days, -maxIslamicOffset, maxIslamicOffset);
    if (days == m_islamicOffset)
        return;
    m_islamicOffset = days;
    save();
}

QString Preferences::ownDaysFile() const
{
    if (m_file.isEmpty())
        return {};
    return QFileInfo(m_file).absolutePath() + QStringLiteral("/days.txt");
}

void Preferences::complain(const QString &problem) const
{
    m_problem = problem;
    std::fprintf(stderr, "temporia: %s\n", qPrintable(problem));
    std::fflush(stderr);
}

void Preferences::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_file.isEmpty() || !QFileInfo::exists(m_file))
        return;
    const QSettings settings(m_file, QSettings::IniFormat);
    const QString using_defaults = QStringLiteral("using the default preferences");
    if (settings.status() != QSettings::NoError || !QFileInfo(m_file).isReadable()) {
        complain(QStringLiteral("cannot read %1; %2").arg(m_file, using_defaults));
        return;
    }
    bool isNumber = false;
    const int version = settings.value(versionKey).toInt(&isNumber);
    if (!isNumber || version < 1) {
        complain(QStringLiteral("%1 holds no preferences of this program; %2").arg(m_file, using_defaults));
        return;
    }
    if (version > fileVersion) {
        complain(QStringLiteral("%1 was written by a later version; %2").arg(m_file, using_defaults));
        return;
    }
    m_calendar = settings.value(calendarKey).toString().trimmed();
    m_holidays = settings.value(holidaysKey).toString().trimmed();
    m_secondCalendar = settings.value(secondCalendarKey).toString().trimmed();
    if (settings.contains(islamicOffsetKey)) {
        bool isNumber = false;
        const int days = settings.value(islamicOffsetKey).toInt(&isNumber);
        if (isNumber && std::abs(days) <= maxIslamicOffset)
            m_islamicOffset = days;
        else
            complain(QStringLiteral("%1: %2 is not -2 to 2; using 0").arg(m_file, islamicOffsetKey));
    }
    for (const auto &[key, value] : {std::pair{&weekNumbersKey, &m_weekNumbers}, std::pair{&skyKey, &m_sky}}) {
        if (!settings.contains(*key))
            continue;
        const std::optional<bool> on = boolean(settings.value(*key));
        if (!on) {
            complain(QStringLiteral("%1: %2 is not true or false; using the default").arg(m_file, *key));
            return;
        }
        *value = *on;
    }
}

void Preferences::save()
{
    if (m_file.isEmpty())
        return;
    const QString folder = QFileInfo(m_file).absolutePath();
    // QSettings writes through a new file that replaces the old one once
    // whole (it only syncs where it can do so atomically).
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.clear();
    settings.setValue(versionKey, fileVersion);
    settings.setValue(weekNumbersKey, m_weekNumbers);
    if (!m_calendar.isEmpty() && m_calendar != defaultCalendar)
        settings.setValue(calendarKey, m_calendar);
    if (!m_holidays.isEmpty())
        settings.setValue(holidaysKey, m_holidays);
    if (m_sky)
        settings.setValue(skyKey, true);
    if (!m_secondCalendar.isEmpty())
        settings.setValue(secondCalendarKey, m_secondCalendar);
    if (m_islamicOffset != 0)
        settings.setValue(islamicOffsetKey, m_islamicOffset);
    if (!QDir().mkpath(folder)) {
        complain(
            QStringLiteral("cannot make %1 to keep the preferences in; the change holds for this run").arg(folder));
        return;
    }
    // A program killed while it wrote may leave the writers' lock behind,
    // still empty; QSettings would wait half a minute for it to go stale.
    // Here it is taken over after a second.
    QLockFile lock(m_file + QStringLiteral(".lock"));
    lock.setStaleLockTime(1000);
    if (lock.tryLock(2000))
        lock.unlock();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        complain(QStringLiteral("cannot write %1; the change holds for this run").arg(m_file));
}

} // namespace rt

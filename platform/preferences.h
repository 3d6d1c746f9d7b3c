#pragma once

#include <QString>

#include <optional>

namespace rt {

// The person's preferences, kept between runs in one file of the user's
// configuration folder. The file is read on first use and written, whole or
// not at all (a crash or a full disk in the middle leaves the old file), only
// when the person changes a preference: a run that changes nothing writes
// nothing. A file that cannot be read, is not one of ours, comes from a later
// version or holds values that make no sense gives the defaults and one line
// on stderr; a file that cannot be written, one line, and the program goes on
// with the change for this run.
class Preferences {
public:
    // `file` empty: kept in memory only, nothing read or written.
    explicit Preferences(QString file = {});

    // $XDG_CONFIG_HOME/temporia/temporia.conf, or its like on other systems.
    [[nodiscard]] static QString standardFile();

    // The ISO week numbers beside the calendar's grid; off by default.
    [[nodiscard]] bool weekNumbers() const;
    // The person's choice: remembered.
    void setWeekNumbers(bool on);
    // The command line's, for this run only: wins over the remembered one,
    // and is not written.
    void setWeekNumbersForThisRun(bool on);

    // The moon's phases and the seasons in the calendar's grid; off by default.
    [[nodiscard]] bool sky() const;
    void setSky(bool on);

    // The calendar system the grid shows, by the name the command line's
    // --reform takes ("temporia", the default, "julian", "1752", "GB", ...).
    // Kept as written: the calendar window tells a name that names no
    // calendar, and uses its own.
    [[nodiscard]] QString calendar() const;
    void setCalendar(const QString &name);
    void setCalendarForThisRun(const QString &name);

    // The public holidays the calendar marks: a country's or region's code as
    // the holiday tables name it ("DE-BY"), "none", or empty where the person
    // never chose (then the country of their locale). Kept as written: the
    // calendar window tells a code that names no region.
    [[nodiscard]] QString holidays() const;
    void setHolidays(const QString &code);
    void setHolidaysForThisRun(const QString &code);

    // The second calendar whose dates the calendar's cells show beside the
    // days, by the name --facts gives it ("hebrew", "islamic-umalqura"), or
    // empty for none (the default). Kept as written: the calendar window
    // shows none for a name that names no calendar.
    [[nodiscard]] QString secondCalendar() const;
    void setSecondCalendar(const QString &name);
    // The days the Islamic months are moved by, -2 to +2 (0 by default).
    [[nodiscard]] int islamicOffset() const;
    void setIslamicOffset(int days);

    // The person's own days (birthdays, pay days), beside the preferences:
    // "days.txt" in the same folder; empty when the preferences are kept in
    // memory only. The program reads it and never writes it.
    [[nodiscard]] QString ownDaysFile() const;

    // What the last read or write said on stderr, empty when all went well.
    [[nodiscard]] QString lastProblem() const { return m_problem; }

private:
    void load() const;
    void save();
    void complain(const QString &problem) const;

    QString m_file;
    mutable bool m_loaded = false;
    mutable bool m_weekNumbers = false;
    std::optional<bool> m_weekNumbersThisRun;
    mutable bool m_sky = false;
    mutable QString m_calendar;
    std::optional<QString> m_calendarThisRun;
    mutable QString m_holidays;
    std::optional<QString> m_holidaysThisRun;
    mutable QString m_secondCalendar;
    mutable int m_islamicOffset = 0;
    mutable QString m_problem;
};

} // namespace rt

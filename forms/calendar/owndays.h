// A person's own days (birthdays, anniversaries, pay days) from the file
// beside their preferences, days.txt, in the holiday rules' language
// (engine::parseOwnDays, docs/holidays.md):
//
//     14 July: Mum's birthday (1975)
//     last Friday of every month: pay day
//
// The file is read at the start when it is there, and once it is followed
// (after the window's first appearance: watching costs the start some time),
// again a moment after it changes on disk: written in place, replaced by an
// editor's save (a new file renamed over it), created later, deleted. The
// program never writes it.
//
// Every line that cannot be read goes to stderr as "temporia: PATH:LINE:
// reason", the reason in the windows' language with the words it quotes as
// the line has them, and the other lines are used; a file that cannot be
// read at all is one line there, and the days read before stay. Both are
// said once for each change of the file, and problemsFound() gives the
// window the same in one text to show once.
#pragma once

#include "engine/holidays.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace rt {
class Preferences;
class Timer;
} // namespace rt

class OwnDays : public QObject {
    Q_OBJECT
public:
    // The file of `preferences` (none while they are kept in memory only),
    // read now if it is there.
    explicit OwnDays(const rt::Preferences &preferences, QObject *parent = nullptr);
    ~OwnDays() override;
    OwnDays(const OwnDays &) = delete;
    OwnDays &operator=(const OwnDays &) = delete;

    // Reads the file again whenever it changes on disk, from now on; and now,
    // if it changed since it was read.
    void follow();

    [[nodiscard]] QString file() const { return m_file; }
    // The days as last read; nullptr while there are none. They stay valid
    // until changed() has been emitted for the next reading.
    [[nodiscard]] const engine::HolidayRules *rules() const { return m_rules.get(); }
    // What the window says of the file as last read, empty when all was well.
    [[nodiscard]] QString problems() const { return m_problems; }

    // How long the file stays unchanged before it is read again: an editor's
    // save comes as several changes in a row.
    static constexpr int settleMs = 300;

signals:
    // rules() is another: the file was read anew, or it is gone.
    void changed();
    // The file as it changed has lines that cannot be read, or cannot be read
    // at all: what to tell the person, once.
    void problemsFound(const QString &text);

private:
    // What a reading found: the file's bytes, or why there are none.
    struct Reading {
        enum class State : std::uint8_t { Missing, Unreadable, Read };
        State state = State::Missing;
        QByteArray text; // Read
        QString why;     // Unreadable, in the windows' language
        friend bool operator==(const Reading &, const Reading &) = default;
    };
    [[nodiscard]] Reading readFile() const;
    void read();
    void take(const Reading &reading);
    // The file, and its folder (or the nearest folder above that there is,
    // until the folder is made).
    void watch();

    QString m_file;
    QFileSystemWatcher *m_watcher = nullptr;
    rt::Timer *m_settle = nullptr;
    std::optional<Reading> m_last;
    std::unique_ptr<const engine::HolidayRules> m_rules;
    QString m_problems;
};

// An own day's name in the windows' language with the years since the year
// its name gives: "Mum's birthday, 51 years"; the name alone without a year
// and in that year itself.
[[nodiscard]] QString ownDayName(const engine::HolidayRules &rules, const engine::Holiday &day);

#include "calendar/owndays.h"

#include "language.h"
#include "preferences.h"
#include "timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <cstdio>

namespace {

// A file of days is a few lines; a file far larger is some other file.
constexpr qint64 largest = 1024 * 1024;
// The lines one change of the file puts on stderr: a file that is no file of
// days at all must not flood the terminal.
constexpr std::size_t mostOnStderr = 100;
// The lines the window shows.
constexpr std::size_t mostShown = 3;

void sayOnStderr(const QString &line)
{
    std::fprintf(stderr, "temporia: %s\n", qPrintable(line));
    std::fflush(stderr);
}

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Why a line cannot be read, in the windows' language, with the words quoted
// from the line as the person wrote them.
QString reasonShown(const engine::HolidayParseError &error)
{
    const std::string text(error.text);
    const QString translated = QCoreApplication::translate("HolidayReader", text.c_str());
    return fromStd(engine::withArguments(translated.toStdString(), error.arguments));
}

} // namespace

OwnDays::OwnDays(const rt::Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_file(preferences.ownDaysFile())
{
    if (!m_file.isEmpty())
        take(readFile());
}

OwnDays::~OwnDays() = default;

void OwnDays::follow()
{
    if (m_file.isEmpty() || m_watcher != nullptr)
        return;
    m_settle = new rt::Timer(this, settleMs, false, [this] {
        m_settle->setEnabled(false);
        read();
    });
    m_watcher = new QFileSystemWatcher(this);
    // Each change starts the wait again: the file is read once it is still.
    const auto changedOnDisk = [this] {
        m_settle->setEnabled(false);
        m_settle->setEnabled(true);
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changedOnDisk);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changedOnDisk);
    // What changed since the start is read now.
    read();
}

void OwnDays::read()
{
    // Watched before it is read: a change in between is read now or seen later.
    watch();
    take(readFile());
}

void OwnDays::watch()
{
    const QStringList files = m_watcher->files();
    // Anew each time: a file replaced by another under its name is another file.
    if (!files.isEmpty())
        m_watcher->removePaths(files);
    QString folder = QFileInfo(m_file).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    if (m_watcher->directories() != QStringList(folder)) {
        if (!m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        m_watcher->addPath(folder);
    }
    if (QFileInfo(m_file).isFile())
        m_watcher->addPath(m_file);
}

OwnDays::Reading OwnDays::readFile() const
{
    const QFileInfo info(m_file);
    if (!info.exists())
        return {};
    const auto unreadable = [](const QString &why) { return Reading{Reading::State::Unreadable, {}, why}; };
    // Not opened: reading a named pipe would wait for a writer.
    if (!info.isFile())
        return unreadable(tr("it is not a file"));
    const QString tooLarge = tr("it is larger than 1 MB, too large for a file of days");
    if (info.size() > largest)
        return unreadable(tooLarge);
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    Reading reading{Reading::State::Read, file.read(largest + 1), {}};
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    if (reading.text.size() > largest)
        return unreadable(tooLarge);
    return reading;
}

void OwnDays::take(const Reading &reading)
{
    // A change that changes nothing (the file touched, another file of the
    // folder written) says nothing again.
    if (m_last && *m_last == reading)
        return;
    m_last = reading;
    const QString shownFile = QDir::toNativeSeparators(m_file);
    switch (reading.state) {
    case Reading::State::Missing:
        m_problems.clear();
        if (m_rules) {
            const std::unique_ptr<const engine::HolidayRules> gone = std::move(m_rules);
            emit changed();
        }
        return;
    case Reading::State::Unreadable:
        // The days read before stay until the file can be read again.
        sayOnStderr(tr("%1: cannot be read: %2", "on stderr: the file, then why").arg(shownFile, reading.why));
        m_problems = tr("Your days could not be read from %1: %2.", "the file, then why").arg(shownFile, reading.why);
        emit problemsFound(m_problems);
        return;
    case Reading::State::Read:
        break;
    }

    engine::ParsedHolidayRules parsed =
        engine::parseOwnDays({reading.text.constData(), static_cast<std::size_t>(reading.text.size())});
    const std::vector<engine::HolidayParseError> &errors = parsed.errors;
    for (std::size_t i = 0; i < errors.size() && i < mostOnStderr; ++i)
        sayOnStderr(
            QStringLiteral("%1:%2: %3").arg(shownFile, QString::number(errors[i].line), reasonShown(errors[i])));
    if (errors.size() > mostOnStderr)
        sayOnStderr(tr("%1: %n more lines cannot be read", "on stderr: the file, after its first bad lines",
                       static_cast<int>(errors.size() - mostOnStderr))
                        .arg(shownFile));

    m_problems.clear();
    if (!errors.empty()) {
        const auto count = static_cast<int>(errors.size());
        QStringList lines{
            count == 1 ? tr("A line of %1 could not be read; your other days are shown:").arg(shownFile)
                       : tr("%n lines of %1 could not be read; your other days are shown:", "two lines or more", count)
                             .arg(shownFile)};
        for (std::size_t i = 0; i < errors.size() && i < mostShown; ++i)
            lines << tr("line %1: %2", "a line of the file of days, then what is wrong with it")
                         .arg(QString::number(errors[i].line), reasonShown(errors[i]));
        if (errors.size() > mostShown)
            lines << tr("and %n more", "lines that cannot be read, after the first three",
                        static_cast<int>(errors.size() - mostShown));
        m_problems = lines.join(QLatin1Char('\n'));
    }

    std::unique_ptr<const engine::HolidayRules> old = std::move(m_rules);
    if (!parsed.rules.rules.empty())
        m_rules = std::make_unique<const engine::HolidayRules>(std::move(parsed.rules));
    if (old || m_rules)
        emit changed();
    if (!m_problems.isEmpty())
        emit problemsFound(m_problems);
}

QString ownDayName(const engine::HolidayRules &rules, const engine::Holiday &day)
{
    QString name = fromStd(engine::holidayName(rules, day, rt::language().left(2).toStdString()));
    const std::optional<int> years = engine::yearsSince(rules, day);
    if (!years || *years == 0)
        return name;
    if (*years == 1)
        return QCoreApplication::translate("OwnDays", "%1, 1 year",
                                           "an own day's name and the one year since the year it gives")
            .arg(name);
    return QCoreApplication::translate("OwnDays", "%1, %n years",
                                       "an own day's name and the years since the year it gives: Mum's birthday, "
                                       "51 years (two years or more)",
                                       *years)
        .arg(name);
}

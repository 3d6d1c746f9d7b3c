// The command line: the month the windows start on, text printed instead of
// windows, the marked days and when they are marked, the calendar systems,
// Easter and the public holidays, help, version and refused arguments; as the
// program runs it without a display and on a terminal; and the manual page
// beside --help.
#include "calendar/form1.h"
#include "calendarcells.h"
#include "doubles.h"
#include "engine/holidays.h"
#include "engine/monthtext.h"
#include "engine/reforms.h"
#include "shell/commandline.h"
#include "shell/frmsplash.h"
#include "shell/mdiform1.h"
#include "webdouble.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QDate today{2026, 6, 15};

CommandLine read(const QString &arguments, const Output &output = {})
{
    return readCommandLine(QStringList{QStringLiteral("/usr/bin/temporia")}
                               + arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts),
                           today, output);
}

const QByteArray markOn = "\x1b[7m";
const QByteArray markOff = "\x1b[27m";
const QByteArray underlineOn = "\x1b[4m";
const QByteArray underlineOff = "\x1b[24m";

// The digits underlined, in the order they stand in the text.
QStringList underlinedIn(const QByteArray &text)
{
    QStringList underlined;
    const QRegularExpression mark(QStringLiteral("\x1b\\[4m(\\d+)\x1b\\[24m"));
    for (const QRegularExpressionMatch &m : mark.globalMatch(QString::fromLatin1(text)))
        underlined << m.captured(1);
    return underlined;
}

// Day numbers in their order as numbers: months side by side show theirs
// row by row, not in date order.
QList<int> byNumber(const QStringList &numbers)
{
    QList<int> sorted;
    for (const QString &n : numbers)
        sorted << n.toInt();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The person's configuration folder, empty unless a test puts preferences in
// it: the holidays chosen in the windows are read from there, by the tests
// and by the programs they start.
QTemporaryDir g_configuration;

// Preferences with the holidays chosen as `code`, none for a null string.
void chooseHolidays(const QString &code)
{
    const QString file = g_configuration.path() + QStringLiteral("/temporia/temporia.conf");
    QFile::remove(file);
    if (code.isNull())
        return;
    QDir().mkpath(g_configuration.path() + QStringLiteral("/temporia"));
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("version"), 1);
    settings.setValue(QStringLiteral("calendar/holidays"), code);
}

// An environment variable set for a scope, as it was afterwards.
class Variable {
public:
    Variable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_before(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Variable()
    {
        if (m_wasSet)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;

private:
    const char *m_name;
    QByteArray m_before;
    bool m_wasSet;
};

// The digits between the marks, in the order they stand in the text.
QStringList markedIn(const QByteArray &text)
{
    QStringList marked;
    const QRegularExpression mark(QStringLiteral("\x1b\\[7m(\\d+)\x1b\\[27m"));
    for (const QRegularExpressionMatch &m : mark.globalMatch(QString::fromLatin1(text)))
        marked << m.captured(1);
    return marked;
}

QByteArray withoutMarks(QByteArray text)
{
    return text.replace(markOn, QByteArray()).replace(markOff, QByteArray());
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

using testing::cells;

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program itself with NO_COLOR as given (a null string: not set), its
// standard output on a terminal (onterminal.py) or a pipe.
QByteArray runWithColorSetting(const QStringList &arguments, bool terminal, const QString &noColor)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("NO_COLOR"));
    if (!noColor.isNull())
        environment.insert(QStringLiteral("NO_COLOR"), noColor);
    program.setProcessEnvironment(environment);
    if (terminal)
        program.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(ONTERMINAL_PY), QStringLiteral(PROGRAM)} + arguments);
    else
        program.start(QStringLiteral(PROGRAM), arguments);
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return "failed: " + program.readAllStandardError();
    return program.readAllStandardOutput();
}

// The program itself, with no display and a platform plugin that does not
// exist: anything that made a GUI application object would fail, and
// QT_DEBUG_PLUGINS would report every plugin loaded on stderr.
Run runWithoutDisplay(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent"));
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

struct Entry {
    QString names;
    QString description;
};

QString simplified(QString s)
{
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// "  -t, --text       Print ..." and its following lines, until the next option.
QList<Entry> helpOptions(const QString &help)
{
    QList<Entry> entries;
    const QString section = help.section(QStringLiteral("Options:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString &line : section.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // A description's lines stand in its column, an option's name left of it.
        if (trimmed.startsWith(QLatin1Char('-')) && line.indexOf(trimmed) < 23) {
            // A long name has its description on the lines after it.
            const qsizetype gap =
                trimmed.contains(QStringLiteral("  ")) ? trimmed.indexOf(QStringLiteral("  ")) : trimmed.size();
            entries.append({trimmed.left(gap), trimmed.mid(gap)});
        } else if (!entries.isEmpty()) {
            entries.last().description += QLatin1Char(' ') + trimmed;
        }
    }
    for (Entry &e : entries)
        e.description = simplified(e.description);
    return entries;
}

// The .TP entries of the manual page's OPTIONS section, font changes removed.
QList<Entry> manualOptions(const QString &page)
{
    QString options = page.section(QStringLiteral(".SH OPTIONS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    options.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    options.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QList<Entry> entries;
    for (const QString &item : options.split(QStringLiteral(".TP\n"), Qt::SkipEmptyParts)) {
        // ".BR \-t ", " \-\-text": the alternating macros join their words without a blank.
        const QString line = item.section(QLatin1Char('\n'), 0, 0);
        const QString macro = line.section(QLatin1Char(' '), 0, 0);
        QStringList words;
        const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
        for (const QRegularExpressionMatch &m : word.globalMatch(line.section(QLatin1Char(' '), 1)))
            words << (m.capturedLength(1) ? m.captured(1) : m.captured(2));
        const bool alternating = macro.size() == 3;
        entries.append({simplified(words.join(alternating ? QString() : QStringLiteral(" "))),
                        simplified(item.section(QLatin1Char('\n'), 1))});
    }
    return entries;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        rt::installFonts();
        QVERIFY(g_configuration.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_configuration.path()));
    }

    // Through the program's own start: the calendar comes up on the month
    // asked for, after the splash or at once; later loads show today again.
    void opensTheCalendarOnTheMonthAsked_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("splash");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("2 1900") << QStringLiteral("2 1900") << true << QDate(1900, 2, 1);
        QTest::newRow("FEB 1900") << QStringLiteral("FEB 1900") << true << QDate(1900, 2, 1);
        QTest::newRow("year alone") << QStringLiteral("1900") << true << QDate(1900, 1, 1);
        QTest::newRow("12 alone is a year") << QStringLiteral("12") << true << QDate(12, 1, 1);
        QTest::newRow("month alone") << QStringLiteral("dec") << true << QDate(2026, 12, 1);
        QTest::newRow("month alone, no splash") << QStringLiteral("--no-splash March") << false << QDate(2026, 3, 1);
        QTest::newRow("nothing") << QString() << true << today;
        QTest::newRow("without splash") << QStringLiteral("--no-splash december 9999") << false << QDate(9999, 12, 1);
        QTest::newRow("without splash, today") << QStringLiteral("--no-splash") << false << today;
        QTest::newRow("3200 March, no splash") << QStringLiteral("3 3200 --no-splash") << false << QDate(3200, 3, 1);
        QTest::newRow("a day, week numbers") << QStringLiteral("-w 14 jul 1789") << true << QDate(1789, 7, 1);
    }
    void opensTheCalendarOnTheMonthAsked()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, splash);
        QFETCH(QDate, shown);
        testing::ProgramDoubles d;
        d.date.date = today;
        const CommandLine command = read(arguments);
        QVERIFY(command.openWindows);
        QCOMPARE(command.exitCode, 0);

        startWindows(command.start);
        QCOMPARE(rt::isLoaded<frmSplash>(), splash);
        QCOMPARE(rt::isLoaded<Form1>(), !splash);
        if (splash)
            d.clock.advance(5000);
        QVERIFY(!rt::isLoaded<frmSplash>());
        Form1 &f = rt::form<Form1>();
        QVERIFY(f.Visible());
        QCOMPARE(rt::form<MDIForm1>().WindowState(), rt::WindowState::Maximised);
        QCOMPARE(cells(f), testing::expectedCells(shown.year(), shown.month()));
        QCOMPARE(f.monthc->ListIndex(), shown.month() - 1);
        QCOMPARE(f.millenium->Text() + f.century->Text() + f.decade->Text() + f.yearc->Text(),
                 QStringLiteral("%1").arg(shown.year(), 4, 10, QLatin1Char('0')));
        // A day named is the chosen one, with the focus; -w shows the week numbers.
        const int day = command.start.day;
        QCOMPARE(f.chosenDay().has_value(), day > 0);
        if (day > 0) {
            QCOMPARE(f.chosenDay()->day, day);
            const auto *focus = qobject_cast<rt::TextBox *>(f.client()->window()->focusWidget());
            QVERIFY(focus);
            QCOMPARE(focus->Text(), QString::number(day));
        }
        QCOMPARE(f.weekNumbersShown(), command.start.weekNumbers.value_or(false));

        // The calendar unloaded while the frame stays: back on today at the next tick.
        f.Unload();
        d.clock.advance(20000);
        QCOMPARE(cells(rt::form<Form1>()), testing::expectedCells(today.year(), today.month()));
        QVERIFY(d.messages.shown.empty());
    }

    // What the windows are to show beyond the month: the day named, week
    // numbers if asked for (unset otherwise: the window decides) and the
    // calendar (this program's own unless --reform names another). --color
    // means nothing to them and is let be, for a shell's alias.
    void startOptionsCarryTheDayAndWeekNumbers_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("day");
        QTest::addColumn<std::optional<bool>>("weekNumbers");
        QTest::addColumn<QString>("calendar");
        QTest::newRow("day") << QStringLiteral("14 7 1789") << 14 << std::optional<bool>() << "temporia";
        QTest::newRow("month") << QStringLiteral("7 1789") << 0 << std::optional<bool>() << "temporia";
        QTest::newRow("-w") << QStringLiteral("-w 2 1900") << 0 << std::optional<bool>(true) << "temporia";
        QTest::newRow("--week-numbers, a day")
            << QStringLiteral("--week-numbers 29 2 2000") << 29 << std::optional<bool>(true) << "temporia";
        QTest::newRow("--color") << QStringLiteral("--color=always --no-splash") << 0 << std::optional<bool>()
                                 << "temporia";
        QTest::newRow("--reform=1582, the day after the gap")
            << QStringLiteral("--reform=1582 15 10 1582") << 15 << std::optional<bool>() << "1582";
        QTest::newRow("--reform=julian, its 29 February")
            << QStringLiteral("--reform=julian 29 2 1900") << 29 << std::optional<bool>() << "julian";
        QTest::newRow("--reform=Se") << QStringLiteral("-w --reform=Se") << 0 << std::optional<bool>(true) << "SE";
        QTest::newRow("the last --reform")
            << QStringLiteral("--reform=julian --reform=temporia") << 0 << std::optional<bool>() << "temporia";
    }
    void startOptionsCarryTheDayAndWeekNumbers()
    {
        QFETCH(QString, arguments);
        QFETCH(int, day);
        QFETCH(std::optional<bool>, weekNumbers);
        QFETCH(QString, calendar);
        const CommandLine command = read(arguments);
        QVERIFY2(command.openWindows, command.err.c_str());
        QCOMPARE(command.start.day, day);
        QCOMPARE(command.start.weekNumbers, weekNumbers);
        QVERIFY(command.start.calendar == engine::calendarNamed(calendar.toStdString()));
    }

    // A PDF file of the month named, or of the year (this year without
    // arguments), on the paper asked for; turned as asked, else as the page
    // fits (left unset).
    void pdfRequestCarriesTheOptions_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("letter");
        QTest::addColumn<std::optional<bool>>("landscape");
        QTest::addColumn<bool>("weekNumbers");
        QTest::addColumn<QString>("calendar");
        QTest::newRow("this year") << QStringLiteral("--pdf=year.pdf") << "year.pdf" << 2026 << 0 << false
                                   << std::optional<bool>() << false << "temporia";
        QTest::newRow("a year") << QStringLiteral("--pdf=y.pdf 1582 --reform=1582") << "y.pdf" << 1582 << 0 << false
                                << std::optional<bool>() << false << "1582";
        QTest::newRow("a month by name") << QStringLiteral("--pdf=- jun") << "-" << 2026 << 6 << false
                                         << std::optional<bool>() << false << "temporia";
        QTest::newRow("a month, Letter, upright, weeks")
            << QStringLiteral("--paper=Letter --portrait -w --pdf=m.pdf 2 2028") << "m.pdf" << 2028 << 2 << true
            << std::optional<bool>(false) << true << "temporia";
        QTest::newRow("across on A4") << QStringLiteral("--landscape --paper=a4 --pdf=a.pdf 0") << "a.pdf" << 0 << 0
                                      << false << std::optional<bool>(true) << false << "temporia";
        QTest::newRow("a file named like an option") << QStringLiteral("--pdf=--text") << "--text" << 2026 << 0 << false
                                                     << std::optional<bool>() << false << "temporia";
    }
    void pdfRequestCarriesTheOptions()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, file);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, letter);
        QFETCH(std::optional<bool>, landscape);
        QFETCH(bool, weekNumbers);
        QFETCH(QString, calendar);
        const CommandLine command = read(arguments);
        QVERIFY2(command.pdf, command.err.c_str());
        QVERIFY(!command.openWindows);
        QCOMPARE(command.pdf->file, file);
        QCOMPARE(command.pdf->year, year);
        QCOMPARE(command.pdf->month, month);
        QCOMPARE(command.pdf->letter, letter);
        QCOMPARE(command.pdf->landscape, landscape);
        QCOMPARE(command.pdf->weekNumbers, weekNumbers);
        QVERIFY(command.pdf->calendar == engine::calendarNamed(calendar.toStdString()));
        QCOMPARE(read(arguments + QStringLiteral(" --lang=fr")).pdf->language, QStringLiteral("fr"));
    }

    // --year opens the year at a glance beside the calendar, on the month
    // the arguments name as always.
    void startOptionsCarryTheYearWindow()
    {
        for (const QString &arguments : {QStringLiteral("--year"), QStringLiteral("--year 2027"),
                                         QStringLiteral("--no-splash --year 3 10 1990")}) {
            const CommandLine command = read(arguments);
            QVERIFY2(command.openWindows, command.err.c_str());
            QVERIFY(command.start.yearWindow);
        }
        QCOMPARE(read(QStringLiteral("--year 2027")).start.year, 2027);
        QVERIFY(!read(QStringLiteral("2027")).start.yearWindow);
    }

    // --lang=CODE is carried to the windows as given (the windows tell what
    // they speak); without a value, or in a language the program does not
    // speak, it is refused, the codes it takes named.
    void startOptionsCarryTheLanguage()
    {
        QCOMPARE(read(QStringLiteral("--lang=de 2 1900")).start.language, QStringLiteral("de"));
        QCOMPARE(read(QStringLiteral("-w --lang=pt_BR")).start.language, QStringLiteral("pt_BR"));
        QCOMPARE(read(QStringLiteral("--lang=EN")).start.language, QStringLiteral("EN"));
        QCOMPARE(read(QStringLiteral("2 1900")).start.language, QString());
        const CommandLine empty = read(QStringLiteral("--lang= 2 1900"));
        QCOMPARE(empty.exitCode, 2);
        QCOMPARE(QString::fromStdString(empty.err),
                 QStringLiteral("temporia: '--lang' needs a language, such as '--lang=de'; see 'temporia --help'\n"));
        for (const QString &arguments : {QStringLiteral("--lang=xx 2 1900"), QStringLiteral("-t --lang=xx"),
                                         QStringLiteral("--lang=de --lang=nl_NL --help")}) {
            const CommandLine unknown = read(arguments);
            QCOMPARE(unknown.exitCode, 2);
            QVERIFY(!unknown.openWindows);
            QVERIFY(unknown.out.empty());
            QVERIFY2(QString::fromStdString(unknown.err)
                         .endsWith(QStringLiteral(" is not en, de, fr, es, it or pt for '--lang'; see 'temporia "
                                                  "--help'\n")),
                     unknown.err.c_str());
        }
    }

    void printsTextInsteadOfWindows_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("out");
        const QString february1900 = QStringLiteral("   February 1900\n"
                                                    "Mo Tu We Th Fr Sa Su\n"
                                                    "          1  2  3  4\n"
                                                    " 5  6  7  8  9 10 11\n"
                                                    "12 13 14 15 16 17 18\n"
                                                    "19 20 21 22 23 24 25\n"
                                                    "26 27 28\n");
        QTest::newRow("--text 2 1900") << QStringLiteral("--text 2 1900") << february1900;
        QTest::newRow("-t feb 1900") << QStringLiteral("-t feb 1900") << february1900;
        QTest::newRow("options after") << QStringLiteral("February 1900 -t") << february1900;
        QTest::newRow("leading zeros") << QStringLiteral("-t 02 01900") << february1900;
        QTest::newRow("year alone") << QStringLiteral("-t 1900") << text(engine::yearText(1900));
        QTest::newRow("year 0") << QStringLiteral("-t 0") << text(engine::yearText(0));
        QTest::newRow("today") << QStringLiteral("--text") << text(engine::monthText(2026, 6));
        QTest::newRow("jun 9999") << QStringLiteral("-t jun 9999") << text(engine::monthText(9999, 6));
        // A month's name alone is this year's; a number alone is always a year.
        QTest::newRow("dec alone") << QStringLiteral("--text dec") << text(engine::monthText(2026, 12));
        QTest::newRow("DECEMBER alone") << QStringLiteral("DECEMBER -t") << text(engine::monthText(2026, 12));
        QTest::newRow("12 alone") << QStringLiteral("--text 12") << text(engine::yearText(12));
        QTest::newRow("1 alone") << QStringLiteral("-t 1") << text(engine::yearText(1));
        QTest::newRow("words after --") << QStringLiteral("-t -- 2 1900") << february1900;
        QTest::newRow("short options joined") << QStringLiteral("-tt 2 1900") << february1900;
        // Not on a terminal, a day changes nothing.
        QTest::newRow("a day") << QStringLiteral("-t 14 2 1900") << february1900;
        QTest::newRow("a day, never marked") << QStringLiteral("-t --color=never 14 feb 1900") << february1900;
        engine::TextOptions weeks;
        weeks.weekNumbers = true;
        engine::TextOptions days;
        days.dayOfYear = true;
        engine::TextOptions both = weeks;
        both.dayOfYear = true;
        QTest::newRow("-3") << QStringLiteral("-t -3 2 1900") << text(engine::threeMonthsText(1900, 2, {}));
        QTest::newRow("-3 today") << QStringLiteral("--three --text") << text(engine::threeMonthsText(2026, 6, {}));
        QTest::newRow("-3 this year's") << QStringLiteral("-3t jan") << text(engine::threeMonthsText(2026, 1, {}));
        QTest::newRow("-3 a day") << QStringLiteral("-3t 1 1 0") << text(engine::threeMonthsText(0, 1, {}));
        QTest::newRow("-w") << QStringLiteral("-tw 2 1900") << text(engine::monthText(1900, 2, weeks));
        QTest::newRow("-w year") << QStringLiteral("-t --week-numbers 1900") << text(engine::yearText(1900, weeks));
        QTest::newRow("-j") << QStringLiteral("-t --day-of-year 2 1900") << text(engine::monthText(1900, 2, days));
        QTest::newRow("-j year") << QStringLiteral("-tj 2024") << text(engine::yearText(2024, days));
        QTest::newRow("-3 -w -j") << QStringLiteral("-3 -w -j -t 12 9999")
                                  << text(engine::threeMonthsText(9999, 12, both));
        QTest::newRow("-wj year") << QStringLiteral("-twj 3200") << text(engine::yearText(3200, both));

        // Other calendars: their months, their days of the year and weeks.
        const QString september1752 = QStringLiteral("   September 1752\n"
                                                     "Mo Tu We Th Fr Sa Su\n"
                                                     "    1  2 14 15 16 17\n"
                                                     "18 19 20 21 22 23 24\n"
                                                     "25 26 27 28 29 30\n");
        QTest::newRow("--reform=1752") << QStringLiteral("--reform=1752 -t 9 1752") << september1752;
        QTest::newRow("--reform=GB") << QStringLiteral("-t sep 1752 --reform=GB") << september1752;
        QTest::newRow("--reform=us") << QStringLiteral("-t --reform=us 9 1752") << september1752;
        QTest::newRow("--reform=1752-09-14") << QStringLiteral("--reform=1752-09-14 -t 9 1752") << september1752;
        QTest::newRow("--reform=temporia") << QStringLiteral("--reform=temporia -t 2 1900") << february1900;
        auto in = [](const char *calendar, engine::TextOptions o) {
            o.calendar = *engine::calendarNamed(calendar);
            return o;
        };
        QTest::newRow("--reform=julian, 29 days")
            << QStringLiteral("--reform=julian -t 2 1900") << text(engine::monthText(1900, 2, in("julian", {})));
        QTest::newRow("--reform=gregorian, a year with 29 February")
            << QStringLiteral("--reform=gregorian -t 3200") << text(engine::yearText(3200, in("gregorian", {})));
        QTest::newRow("--reform=ru -3wj")
            << QStringLiteral("--reform=ru -t3wj 2 1918") << text(engine::threeMonthsText(1918, 2, in("RU", both)));
        QTest::newRow("--reform=1582 -j year")
            << QStringLiteral("--reform=1582 -tj 1582") << text(engine::yearText(1582, in("1582", days)));
        // Today, 15 June 2026, is 2 June in the Julian calendar.
        QTest::newRow("--reform=julian, today")
            << QStringLiteral("--reform=julian -t") << text(engine::monthText(2026, 6, in("julian", {})));
        QTest::newRow("--reform=julian, a month alone")
            << QStringLiteral("--reform=julian -t dec") << text(engine::monthText(2026, 12, in("julian", {})));

        // The holidays of --holidays=REGION under their months, not marked
        // without colour; a name wraps within its month's columns and the gap
        // after them, and the last month of a row runs on to the line's end.
        QTest::newRow("--holidays, a month") << QStringLiteral("-t --holidays=DE 10 2026")
                                             << QStringLiteral("    October 2026\n"
                                                               "Mo Tu We Th Fr Sa Su\n"
                                                               "          1  2  3  4\n"
                                                               " 5  6  7  8  9 10 11\n"
                                                               "12 13 14 15 16 17 18\n"
                                                               "19 20 21 22 23 24 25\n"
                                                               "26 27 28 29 30 31\n"
                                                               "\n"
                                                               " 3 German Unity Day\n");
        QTest::newRow("--holidays, -3 in German")
            << QStringLiteral("-t -3 --lang=de --holidays=de-by 12 2026")
            << QStringLiteral("   November 2026             December 2026              January 2027\n"
                              "Mo Tu We Th Fr Sa Su      Mo Tu We Th Fr Sa Su      Mo Tu We Th Fr Sa Su\n"
                              "                   1          1  2  3  4  5  6                   1  2  3\n"
                              " 2  3  4  5  6  7  8       7  8  9 10 11 12 13       4  5  6  7  8  9 10\n"
                              " 9 10 11 12 13 14 15      14 15 16 17 18 19 20      11 12 13 14 15 16 17\n"
                              "16 17 18 19 20 21 22      21 22 23 24 25 26 27      18 19 20 21 22 23 24\n"
                              "23 24 25 26 27 28 29      28 29 30 31               25 26 27 28 29 30 31\n"
                              "30\n"
                              "\n"
                              " 1 Allerheiligen          25 Erster                  1 Neujahr\n"
                              "                             Weihnachtsfeiertag      6 Heilige Drei Könige\n"
                              "                          26 Zweiter\n"
                              "                             Weihnachtsfeiertag\n");
        QTest::newRow("--holidays, a month without any")
            << QStringLiteral("-t --holidays=DE 2 2026") << text(engine::monthText(2026, 2));
        QTest::newRow("--holidays=none") << QStringLiteral("-t --holidays=none 2 1900") << february1900;
    }
    void printsTextInsteadOfWindows()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, out);
        const CommandLine command = read(arguments);
        QVERIFY(!command.openWindows);
        QCOMPARE(command.exitCode, 0);
        QCOMPARE(text(command.out), out);
        QVERIFY(command.err.empty());
    }

    // One line on stderr that names the problem and points to --help; nothing on stdout.
    void refusesArgumentsItCannotUse_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("month 0") << QStringLiteral("0 2000") << QStringLiteral("month '0'");
        QTest::newRow("month 13") << QStringLiteral("13 2000") << QStringLiteral("month '13'");
        QTest::newRow("unknown name") << QStringLiteral("-t juni 2000") << QStringLiteral("month 'juni'");
        QTest::newRow("two letters") << QStringLiteral("ju 2000") << QStringLiteral("month 'ju'");
        QTest::newRow("year 10000") << QStringLiteral("2 10000") << QStringLiteral("year '10000'");
        QTest::newRow("huge year") << QStringLiteral("99999999999999999999") << QStringLiteral("year '9999999");
        QTest::newRow("year in words") << QStringLiteral("2 nineteen") << QStringLiteral("year 'nineteen'");
        QTest::newRow("word alone") << QStringLiteral("--text juni") << QStringLiteral("'juni' is not a month's name");
        QTest::newRow("facts with the moon")
            << QStringLiteral("--facts --moon") << QStringLiteral("option '--facts' does not go with '--moon'");
        QTest::newRow("facts into a PDF")
            << QStringLiteral("--facts --pdf=day.pdf") << QStringLiteral("option '--facts' does not go with '--pdf'");
        QTest::newRow("facts as text") << QStringLiteral("--facts -t")
                                       << QStringLiteral("option '--text' does not go with '--facts'");
        QTest::newRow("facts and Easter")
            << QStringLiteral("-e --facts 2026") << QStringLiteral("option '-e' does not go with '--facts'");
        QTest::newRow("facts of a day not in its month")
            << QStringLiteral("--facts 30 2 2024") << QStringLiteral("day '30' is not in February 2024");
        QTest::newRow("facts of a day a switch leaves out")
            << QStringLiteral("--reform=1582 --facts 10 10 1582") << QStringLiteral("day '10' is not in October 1582");
        QTest::newRow("facts of a region unknown")
            << QStringLiteral("--holidays=XX --facts") << QStringLiteral("'XX' is not a country's or a region's code");
        QTest::newRow("too many") << QStringLiteral("1 2 1900 4") << QStringLiteral("too many arguments");
        QTest::newRow("day 0") << QStringLiteral("-t 0 2 1900") << QStringLiteral("day '0' is not 1 to 31");
        QTest::newRow("day 32") << QStringLiteral("32 1 1900") << QStringLiteral("day '32' is not 1 to 31");
        QTest::newRow("day in words") << QStringLiteral("-t first 1 1900") << QStringLiteral("day 'first'");
        QTest::newRow("31 June") << QStringLiteral("-t 31 6 1789") << QStringLiteral("day '31' is not in June 1789");
        QTest::newRow("29 February 1900")
            << QStringLiteral("29 feb 1900") << QStringLiteral("day '29' is not in February 1900");
        // The 3200 rule: no 29 February.
        QTest::newRow("29 February 3200")
            << QStringLiteral("-t 29 2 3200") << QStringLiteral("day '29' is not in February 3200");
        QTest::newRow("bad month after a day") << QStringLiteral("-t 3 13 1900") << QStringLiteral("month '13'");
        QTest::newRow("bad year after a day") << QStringLiteral("-t 3 1 10000") << QStringLiteral("year '10000'");
        QTest::newRow("day and month, no year")
            << QStringLiteral("-t 14 jul") << QStringLiteral("a day needs a month and a year");
        QTest::newRow("-3 with a year alone")
            << QStringLiteral("-t -3 1900") << QStringLiteral("option '-3' needs a month");
        QTest::newRow("-3 without --text") << QStringLiteral("-3 2 1900") << QStringLiteral("option '-3' needs --text");
        QTest::newRow("-j without --text")
            << QStringLiteral("--day-of-year") << QStringLiteral("option '-j' needs --text");
        // The windows' weeks run from Monday only.
        QTest::newRow("-s without --text") << QStringLiteral("-s 2 1900") << QStringLiteral("option '-s' needs --text");
        QTest::newRow("-m without --text") << QStringLiteral("--monday") << QStringLiteral("option '-m' needs --text");
        QTest::newRow("-s and -m") << QStringLiteral("-t -sm")
                                   << QStringLiteral("options '-s' and '-m' do not go together");
        QTest::newRow("Easter from Sunday")
            << QStringLiteral("-e -s 2026") << QStringLiteral("option '-s' does not go with '-e'");
        QTest::newRow("--color=sometimes")
            << QStringLiteral("-t --color=sometimes") << QStringLiteral("'sometimes' is not always, never or auto");
        QTest::newRow("--color=") << QStringLiteral("-t --color=") << QStringLiteral("'' is not always");
        QTest::newRow("unknown option") << QStringLiteral("--month 2") << QStringLiteral("unknown option '--month'");
        QTest::newRow("unknown short option") << QStringLiteral("-x") << QStringLiteral("unknown option '-x'");
        QTest::newRow("known and unknown joined") << QStringLiteral("-tx") << QStringLiteral("unknown option '-tx'");
        // A number after a dash is an option like any other, not a year or a month.
        QTest::newRow("-4") << QStringLiteral("--text -4") << QStringLiteral("unknown option '-4'");
        QTest::newRow("-5 alone") << QStringLiteral("-5") << QStringLiteral("unknown option '-5'");
        QTest::newRow("-12") << QStringLiteral("-t -12") << QStringLiteral("unknown option '-12'");
        QTest::newRow("-1 as a month") << QStringLiteral("-1 2000") << QStringLiteral("unknown option '-1'");
        QTest::newRow("-3 after --") << QStringLiteral("-t -- -3") << QStringLiteral("year '-3' is not 0 to 9999");
        QTest::newRow("-3 joined with a number") << QStringLiteral("-t -31") << QStringLiteral("unknown option '-31'");
        QTest::newRow("unknown long option with value")
            << QStringLiteral("--month=2") << QStringLiteral("unknown option '--month'");
        QTest::newRow("value for a switch") << QStringLiteral("--text=2") << QStringLiteral("--text");
        // PDF files: a month or a year, and nothing else printed with them.
        QTest::newRow("--pdf with --text")
            << QStringLiteral("--pdf=a.pdf --text 2027") << QStringLiteral("option '--text' does not go with '--pdf'");
        QTest::newRow("--pdf with -3") << QStringLiteral("-3 --pdf=a.pdf 2 2027")
                                       << QStringLiteral("option '-3' does not go with '--pdf'");
        QTest::newRow("--pdf with -j") << QStringLiteral("--pdf=- -j")
                                       << QStringLiteral("option '-j' does not go with '--pdf'");
        QTest::newRow("--pdf with -e") << QStringLiteral("--pdf=- -e")
                                       << QStringLiteral("option '-e' does not go with '--pdf'");
        QTest::newRow("--pdf with --holidays") << QStringLiteral("--holidays=DE --pdf=a.pdf")
                                               << QStringLiteral("option '--holidays' does not go with '--pdf'");
        QTest::newRow("--pdf with -s") << QStringLiteral("--pdf=a.pdf -s")
                                       << QStringLiteral("option '-s' needs --text");
        QTest::newRow("--pdf, a day") << QStringLiteral("--pdf=a.pdf 3 2 2027")
                                      << QStringLiteral("'--pdf' draws a month or a year, not a day: '3'");
        QTest::newRow("--pdf without a file") << QStringLiteral("--pdf 2027") << QStringLiteral("'--pdf' needs a file");
        QTest::newRow("--pdf=") << QStringLiteral("--pdf= 2027") << QStringLiteral("'--pdf' needs a file");
        QTest::newRow("--landscape and --portrait")
            << QStringLiteral("--pdf=a.pdf --portrait --landscape")
            << QStringLiteral("options '--landscape' and '--portrait' do not go together");
        QTest::newRow("--paper=a3") << QStringLiteral("--pdf=a.pdf --paper=A3")
                                    << QStringLiteral("'A3' is not a4 or letter for '--paper'");
        QTest::newRow("--paper without --pdf")
            << QStringLiteral("--paper=letter 2027") << QStringLiteral("option '--paper' needs --pdf");
        QTest::newRow("--landscape without --pdf")
            << QStringLiteral("-t --landscape") << QStringLiteral("option '--landscape' needs --pdf");
        QTest::newRow("--portrait without --pdf")
            << QStringLiteral("--portrait") << QStringLiteral("option '--portrait' needs --pdf");
        // The year at a glance is a window.
        QTest::newRow("--year with --text")
            << QStringLiteral("--text --year 2027") << QStringLiteral("option '--year' does not go with '--text'");
        QTest::newRow("--year with --pdf")
            << QStringLiteral("--year --pdf=a.pdf") << QStringLiteral("option '--year' does not go with '--pdf'");
        QTest::newRow("--year with -e") << QStringLiteral("-e --year")
                                        << QStringLiteral("option '--year' does not go with '-e'");
        QTest::newRow("--year with --holidays")
            << QStringLiteral("--holidays --year") << QStringLiteral("option '--year' does not go with '--holidays'");
        // Calendars.
        const QString notACalendar = QStringLiteral("is not temporia, gregorian, julian, 1582, 1752, a first "
                                                    "Gregorian day YYYY-MM-DD from 0200-03-01 or a country's code "
                                                    "(--reform=list) for '--reform'");
        QTest::newRow("--reform=xx") << QStringLiteral("-t --reform=xx") << QStringLiteral("'xx' ") + notACalendar;
        QTest::newRow("--reform alone") << QStringLiteral("--reform") << QStringLiteral("'' ") + notACalendar;
        QTest::newRow("--reform=1583") << QStringLiteral("--reform=1583") << QStringLiteral("'1583' ") + notACalendar;
        QTest::newRow("--reform, dates named twice")
            << QStringLiteral("--reform=0100-03-01") << QStringLiteral("'0100-03-01' ") + notACalendar;
        QTest::newRow("--reform, no such day")
            << QStringLiteral("--reform=1900-02-29") << QStringLiteral("'1900-02-29' ") + notACalendar;
        QTest::newRow("a day in the gap")
            << QStringLiteral("-t --reform=1582 5 10 1582") << QStringLiteral("day '5' is not in October 1582");
        QTest::newRow("a day in the gap, windows")
            << QStringLiteral("--reform=GB 13 9 1752") << QStringLiteral("day '13' is not in September 1752");
        QTest::newRow("Gregorian 29 February 1900")
            << QStringLiteral("-t --reform=gregorian 29 2 1900") << QStringLiteral("day '29' is not in February 1900");
        // Easter.
        QTest::newRow("Easter 325") << QStringLiteral("-e 325")
                                    << QStringLiteral("no Easter date before 326, where its reckoning begins: '325'");
        QTest::newRow("Easter 300-400") << QStringLiteral("-o 300-400") << QStringLiteral("no Easter date before 326");
        QTest::newRow("Easter backwards")
            << QStringLiteral("-e 2030-2026") << QStringLiteral("the years '2030-2026' run backwards");
        QTest::newRow("Easter in a month")
            << QStringLiteral("-e dec") << QStringLiteral("'dec' is not a year 0 to 9999 or FIRST-LAST");
        QTest::newRow("Easter 10000") << QStringLiteral("--easter 10000") << QStringLiteral("'10000' is not a year");
        QTest::newRow("Easter, half a range") << QStringLiteral("-e 2026-") << QStringLiteral("'2026-' is not a year");
        QTest::newRow("Easter, two years")
            << QStringLiteral("-e 2026 2027") << QStringLiteral("too many arguments for Easter (a YEAR or FIRST-LAST)");
        QTest::newRow("Easter with -w") << QStringLiteral("-ew 2026")
                                        << QStringLiteral("option '-w' does not go with '-e'");
        QTest::newRow("Orthodox Easter with -3")
            << QStringLiteral("-3 --orthodox-easter") << QStringLiteral("option '-3' does not go with '-o'");
        QTest::newRow("Easter with a value")
            << QStringLiteral("--easter=2026") << QStringLiteral("unexpected value after '--easter'");
        // Holidays.
        const QString notARegion = QStringLiteral("is not a country's or a region's code of '--holidays=list', 'list' "
                                                  "or 'none' for '--holidays'");
        QTest::newRow("holidays of XX") << QStringLiteral("--holidays=XX 2026") << QStringLiteral("'XX' ") + notARegion;
        QTest::newRow("holidays of a region of another country")
            << QStringLiteral("--holidays=AT-BY") << QStringLiteral("'AT-BY' ") + notARegion;
        QTest::newRow("holidays of XX in the text")
            << QStringLiteral("-t --holidays=xx") << QStringLiteral("'xx' ") + notARegion;
        QTest::newRow("holidays of nothing") << QStringLiteral("--holidays=") << QStringLiteral("'' ") + notARegion;
        // The C locale has no country, and the test's preferences choose none.
        const QString nameOne = QStringLiteral("no holidays chosen, and none for the locale: name a country or a "
                                               "region, such as '--holidays=DE' ('--holidays=list' lists them)");
        QTest::newRow("holidays of no region") << QStringLiteral("--holidays 2026") << nameOne;
        QTest::newRow("holidays of no region, listed in the text") << QStringLiteral("-t --holidays") << nameOne;
        QTest::newRow("holidays of none") << QStringLiteral("--holidays=none 2026") << nameOne;
        QTest::newRow("holidays in 10000")
            << QStringLiteral("--holidays=DE 10000") << QStringLiteral("'10000' is not a year 0 to 9999 or FIRST-LAST");
        QTest::newRow("holidays in a negative year")
            << QStringLiteral("--holidays=DE -- -1") << QStringLiteral("'-1' is not a year 0 to 9999 or FIRST-LAST");
        QTest::newRow("holidays backwards")
            << QStringLiteral("--holidays=DE 2026-2020") << QStringLiteral("the years '2026-2020' run backwards");
        QTest::newRow("holidays of two years")
            << QStringLiteral("--holidays=DE 2026 2027") << QStringLiteral("too many arguments for the holidays");
        QTest::newRow("holidays with Easter")
            << QStringLiteral("--holidays=DE -e") << QStringLiteral("option '-e' does not go with '--holidays'");
        QTest::newRow("holidays with -3, no text")
            << QStringLiteral("-3 --holidays=DE") << QStringLiteral("option '-3' does not go with '--holidays'");
        // The moon and the seasons.
        QTest::newRow("moon in the text")
            << QStringLiteral("--moon -t") << QStringLiteral("option '-t' does not go with '--moon'");
        QTest::newRow("seasons with holidays") << QStringLiteral("--seasons --holidays=DE")
                                               << QStringLiteral("option '--holidays' does not go with '--seasons'");
        QTest::newRow("moon with Easter")
            << QStringLiteral("-e --moon") << QStringLiteral("option '-e' does not go with '--moon'");
        QTest::newRow("moon in 10000") << QStringLiteral("--moon 10000")
                                       << QStringLiteral("'10000' is not a year 0 to 9999 or FIRST-LAST");
        QTest::newRow("seasons backwards")
            << QStringLiteral("--seasons 2026-2020") << QStringLiteral("the years '2026-2020' run backwards");
        QTest::newRow("moon of two years")
            << QStringLiteral("--moon 2026 2027") << QStringLiteral("too many arguments for the moon and the seasons");
        QTest::newRow("moon into a PDF") << QStringLiteral("--moon --pdf=moon.pdf")
                                         << QStringLiteral("option '--moon' does not go with '--pdf'");
        QTest::newRow("moon in the year window")
            << QStringLiteral("--moon --year") << QStringLiteral("option '--year' does not go with '--moon'");
        QTest::newRow("moon with a value")
            << QStringLiteral("--moon=2026") << QStringLiteral("unexpected value after '--moon'");
    }

    // One line a day off, in date order, the date in the calendar of the
    // text, substitute days on their own lines, observances left out; the
    // years before those the table knows give none and a line on stderr that
    // says so, and the program succeeds. `lines` is how many it prints;
    // `block` lines that stand together among them.
    void printsHolidays_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("err");
        QTest::newRow("DE 2026") << QStringLiteral("--holidays=DE 2026") << 9
                                 << QStringLiteral("2026-01-01 New Year's Day\n"
                                                   "2026-04-03 Good Friday\n"
                                                   "2026-04-06 Easter Monday\n"
                                                   "2026-05-01 Labour Day\n"
                                                   "2026-05-14 Ascension Day\n"
                                                   "2026-05-25 Whit Monday\n"
                                                   "2026-10-03 German Unity Day\n"
                                                   "2026-12-25 Christmas Day\n"
                                                   "2026-12-26 Second Day of Christmas\n")
                                 << QString();
        QTest::newRow("US 2022") << QStringLiteral("--holidays=us 2022") << 13
                                 << QStringLiteral("2022-01-01 New Year's Day\n"
                                                   "2022-01-17 Martin Luther King Jr. Day\n"
                                                   "2022-02-21 Washington's Birthday\n"
                                                   "2022-05-30 Memorial Day\n"
                                                   "2022-06-19 Juneteenth National Independence Day\n"
                                                   "2022-06-20 Juneteenth National Independence Day (substitute day)\n"
                                                   "2022-07-04 Independence Day\n"
                                                   "2022-09-05 Labor Day\n"
                                                   "2022-10-10 Columbus Day\n"
                                                   "2022-11-11 Veterans Day\n"
                                                   "2022-11-24 Thanksgiving Day\n"
                                                   "2022-12-25 Christmas Day\n"
                                                   "2022-12-26 Christmas Day (substitute day)\n")
                                 << QString();
        // 1 January 2022, a Saturday, is off on the Friday before, in 2021.
        QTest::newRow("US 2021, the year's turn") << QStringLiteral("--holidays=US 2021") << 15
                                                  << QStringLiteral("2021-12-24 Christmas Day (substitute day)\n"
                                                                    "2021-12-25 Christmas Day\n"
                                                                    "2021-12-31 New Year's Day (substitute day)\n")
                                                  << QString();
        QTest::newRow("this year") << QStringLiteral("--holidays=DE") << 9
                                   << QStringLiteral("2026-10-03 German Unity Day\n") << QString();
        QTest::newRow("a region, in German") << QStringLiteral("--lang=de --holidays=DE-BY 2026") << 12
                                             << QStringLiteral("2026-01-01 Neujahr\n"
                                                               "2026-01-06 Heilige Drei Könige\n"
                                                               "2026-04-03 Karfreitag\n")
                                             << QString();
        QTest::newRow("a range") << QStringLiteral("--holidays=DE-SN 1994-1995") << 22
                                 << QStringLiteral("1994-11-16 Day of Prayer and Repentance\n"
                                                   "1994-12-25 Christmas Day\n"
                                                   "1994-12-26 Second Day of Christmas\n"
                                                   "1995-01-01 New Year's Day\n")
                                 << QString();
        // The Julian year 2026 runs from the Gregorian 14 January 2026 to
        // 13 January 2027, whose New Year's Day it holds.
        QTest::newRow("in the Julian calendar") << QStringLiteral("--reform=julian --holidays=DE 2026") << 9
                                                << QStringLiteral("2026-09-20 German Unity Day\n"
                                                                  "2026-12-12 Christmas Day\n"
                                                                  "2026-12-13 Second Day of Christmas\n"
                                                                  "2026-12-19 New Year's Day\n")
                                                << QString();
        QTest::newRow("before the years known") << QStringLiteral("--holidays=DE 1950") << 0 << QString()
                                                << QStringLiteral("temporia: the holidays of DE (Germany) are known "
                                                                  "from 1954 on\n");
        QTest::newRow("a range across the first year known")
            << QStringLiteral("--holidays=DE-BB 1900-1991") << 13
            << QStringLiteral("1991-01-01 New Year's Day\n1991-03-29 Good Friday\n")
            << QStringLiteral("temporia: the holidays of DE-BB (Brandenburg) are known from 1991 on\n");
        QTest::newRow("the text of a month before the years known")
            << QStringLiteral("-t --holidays=US 7 1969") << 7 << QStringLiteral("Mo Tu We Th Fr Sa Su\n")
            << QStringLiteral("temporia: the holidays of US (United States) are known from 1971 on\n");
    }
    void printsHolidays()
    {
        QFETCH(QString, arguments);
        QFETCH(int, lines);
        QFETCH(QString, block);
        QFETCH(QString, err);
        const CommandLine command = read(arguments);
        QVERIFY(!command.openWindows);
        QCOMPARE(text(command.err), err);
        QCOMPARE(command.exitCode, 0);
        const QString out = text(command.out);
        QCOMPARE(out.count(QLatin1Char('\n')), lines);
        QVERIFY2((QLatin1Char('\n') + out).contains(QLatin1Char('\n') + block), qPrintable(out));
    }

    // Without a region, the holidays chosen in the windows, else those of
    // the country of the first of LC_ALL, LC_TIME and LANG that is set.
    void holidaysOfThePersonOrTheLocale_data()
    {
        QTest::addColumn<QString>("chosen"); // null: never chosen
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("line"); // one of those printed, or the problem
        QTest::newRow("chosen") << QStringLiteral("DE-BY") << QStringList{"C.UTF-8", "", ""}
                                << QStringLiteral("2026-01-06 Epiphany");
        QTest::newRow("chosen over the locale") << QStringLiteral("US") << QStringList{"de_DE.UTF-8", "", ""}
                                                << QStringLiteral("2026-01-19 Martin Luther King Jr. Day");
        QTest::newRow("LC_ALL's country")
            << QString() << QStringList{"de_AT.UTF-8", "", "en_US.UTF-8"} << QStringLiteral("2026-01-06 Epiphany");
        QTest::newRow("LC_TIME's country") << QString() << QStringList{"", "en_US.UTF-8", "de_DE.UTF-8"}
                                           << QStringLiteral("2026-01-19 Martin Luther King Jr. Day");
        QTest::newRow("LANG's country") << QString() << QStringList{"", "", "de_DE.UTF-8"}
                                        << QStringLiteral("2026-04-03 Good Friday");
        QTest::newRow("LC_ALL=C over LANG")
            << QString() << QStringList{"C", "", "de_DE.UTF-8"} << QStringLiteral("no holidays chosen");
        QTest::newRow("a language without a country")
            << QString() << QStringList{"", "", "de"} << QStringLiteral("no holidays chosen");
        QTest::newRow("none chosen") << QStringLiteral("none") << QStringList{"de_DE.UTF-8", "", ""}
                                     << QStringLiteral("no holidays chosen");
        QTest::newRow("a code that names nothing") << QStringLiteral("XX-YY") << QStringList{"de_DE.UTF-8", "", ""}
                                                   << QStringLiteral("'XX-YY' is not a country's");
    }
    void holidaysOfThePersonOrTheLocale()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, locale);
        QFETCH(QString, line);
        chooseHolidays(chosen);
        const auto unset = [](const QString &value) { return value.isEmpty() ? QByteArray() : value.toLatin1(); };
        const Variable all("LC_ALL", unset(locale[0]));
        const Variable time("LC_TIME", unset(locale[1]));
        const Variable lang("LANG", unset(locale[2]));
        const CommandLine command = read(QStringLiteral("--holidays 2026"));
        chooseHolidays(QString());
        const QString printed = text(command.out);
        QVERIFY2(printed.contains(line + QLatin1Char('\n')) || text(command.err).contains(line), command.err.c_str());
        QCOMPARE(command.exitCode, printed.isEmpty() ? 2 : 0);
    }

    // The countries and regions, one a line: code, name, the first year known.
    void listsTheHolidayRegions()
    {
        const CommandLine command = read(QStringLiteral("--holidays=list 2026"));
        QCOMPARE(command.exitCode, 0);
        QCOMPARE(command.err, std::string());
        const QStringList lines = text(command.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        qsizetype places = 0;
        for (const engine::BuiltInHolidays &file : engine::builtInHolidays())
            places += 1 + static_cast<qsizetype>(engine::holidayRulesOf(file.country)->regions.size());
        QCOMPARE(lines.size(), places);
        const QRegularExpression columns(QStringLiteral("^(\\S+) +(\\S.*\\S) +(\\d{4}(-\\d{4})?)$"));
        QMap<QString, QString> byCode;
        QSet<qsizetype> nameColumns;
        QSet<qsizetype> yearColumns;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = columns.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            nameColumns << m.capturedStart(2);
            yearColumns << m.capturedStart(3);
            byCode[m.captured(1)] = m.captured(2) + QLatin1Char('/') + m.captured(3);
        }
        QCOMPARE(nameColumns.size(), 1);
        QCOMPARE(yearColumns.size(), 1);
        QCOMPARE(byCode.value(QStringLiteral("DE")), QStringLiteral("Germany/1954"));
        QCOMPARE(byCode.value(QStringLiteral("DE-BY")), QStringLiteral("Bavaria/1981"));
        QCOMPARE(byCode.value(QStringLiteral("US")), QStringLiteral("United States/1971"));
        QVERIFY(text(read(QStringLiteral("--lang=de --holidays=list")).out).contains(QStringLiteral("Bayern")));
        QCOMPARE(read(QStringLiteral("-t 2 1900 --holidays=list")).out, command.out);
    }

    // One line a year, the date first (ISO 8601, the year four digits), in
    // the calendar --reform names: the same day under another date.
    void printsEaster_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("2026") << QStringLiteral("-e 2026") << QStringLiteral("2026-04-05 Easter Sunday\n");
        QTest::newRow("this year") << QStringLiteral("--easter") << QStringLiteral("2026-04-05 Easter Sunday\n");
        QTest::newRow("Orthodox") << QStringLiteral("-o 2026") << QStringLiteral("2026-04-12 Orthodox Easter Sunday\n");
        QTest::newRow("both, Western first")
            << QStringLiteral("--orthodox-easter -e 2026")
            << QStringLiteral("2026-04-05 Easter Sunday\n2026-04-12 Orthodox Easter Sunday\n");
        QTest::newRow("Orthodox, Julian")
            << QStringLiteral("--reform=julian -o 2026") << QStringLiteral("2026-03-30 Orthodox Easter Sunday\n");
        QTest::newRow("a range") << QStringLiteral("-e 2024-2026")
                                 << QStringLiteral("2024-03-31 Easter Sunday\n2025-04-20 Easter Sunday\n"
                                                   "2026-04-05 Easter Sunday\n");
        QTest::newRow("a range of one") << QStringLiteral("-o 2026-2026")
                                        << QStringLiteral("2026-04-12 Orthodox Easter Sunday\n");
        // The Julian 3 April 326, named by its Gregorian date in this program's calendar.
        QTest::newRow("326") << QStringLiteral("-e 326") << QStringLiteral("0326-04-04 Easter Sunday\n");
        QTest::newRow("326, Julian") << QStringLiteral("-e 0326 --reform=julian")
                                     << QStringLiteral("0326-04-03 Easter Sunday\n");
        // Julian reckoning in 1582, Gregorian in 1583, each shown in the calendar of the day.
        QTest::newRow("1582-1583, 1582") << QStringLiteral("--reform=1582 -e 1582-1583")
                                         << QStringLiteral("1582-04-15 Easter Sunday\n1583-04-10 Easter Sunday\n");
        QTest::newRow("1582-1583, 1752") << QStringLiteral("--reform=1752 -e 1582-1583")
                                         << QStringLiteral("1582-04-15 Easter Sunday\n1583-03-31 Easter Sunday\n");
        // This program's 3200 names the Gregorian 26 March 27 March, a Sunday in its grid.
        QTest::newRow("3200") << QStringLiteral("-e 3200") << QStringLiteral("3200-03-27 Easter Sunday\n");
        QTest::newRow("3200, Gregorian") << QStringLiteral("--reform=gregorian -e 3200")
                                         << QStringLiteral("3200-03-26 Easter Sunday\n");
    }
    void printsEaster()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, out);
        const CommandLine command = read(arguments);
        QVERIFY(!command.openWindows);
        QCOMPARE(text(command.err), QString());
        QCOMPARE(command.exitCode, 0);
        QCOMPARE(text(command.out), out);
    }

    // The moon's phases and the seasons, one a line in time order, on their
    // local days in the calendar of the text (the instants themselves are
    // checked against an ephemeris by skyephem.py): this year without a
    // year; summer time as the zone had it; the Julian calendar's dates 13
    // days behind in 2026; in 3200, this program's calendar one day ahead of
    // the Gregorian from March, with the far year's times approximate.
    void printsTheSky_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("lines");
        QTest::newRow("seasons, this year, Berlin")
            << QStringLiteral("--seasons") << QByteArray("Europe/Berlin")
            << QStringLiteral("2026-03-20 15:46 +01:00 March equinox\n2026-06-21 10:25 +02:00 June solstice\n"
                              "2026-09-23 02:05 +02:00 September equinox\n2026-12-21 21:50 +01:00 December solstice\n")
            << 4;
        QTest::newRow("seasons, Julian") << QStringLiteral("--reform=julian --seasons 2026") << QByteArray("UTC")
                                         << QStringLiteral("2026-03-07 14:46 +00:00 March equinox\n") << 4;
        QTest::newRow("moon, New York") << QStringLiteral("--moon 2026") << QByteArray("America/New_York")
                                        << QStringLiteral("2026-01-03 05:03 -05:00 Full moon\n") << 50;
        QTest::newRow("both, in time order")
            << QStringLiteral("--seasons --moon 2026") << QByteArray("UTC")
            << QStringLiteral("2026-03-19 01:23 +00:00 New moon\n2026-03-20 14:46 +00:00 March equinox\n"
                              "2026-03-25 19:18 +00:00 First quarter\n")
            << 54;
        QTest::newRow("3200") << QStringLiteral("--seasons 3200") << QByteArray("UTC") << QStringLiteral("3200-03-21 ~")
                              << 4;
        QTest::newRow("3200, Gregorian") << QStringLiteral("--seasons 3200 --reform=gregorian") << QByteArray("UTC")
                                         << QStringLiteral("3200-03-20 ~") << 4;
        QTest::newRow("a range") << QStringLiteral("--seasons 1999-2001") << QByteArray("UTC")
                                 << QStringLiteral("2000-12-21 13:38 +00:00 December solstice\n") << 12;
    }
    void printsTheSky()
    {
        QFETCH(QString, arguments);
        QFETCH(QByteArray, tz);
        QFETCH(QString, out);
        QFETCH(int, lines);
        const Variable zone("TZ", tz);
        const CommandLine command = read(arguments);
        QVERIFY(!command.openWindows);
        QCOMPARE(text(command.err), QString());
        QCOMPARE(command.exitCode, 0);
        const QString printed = text(command.out);
        QVERIFY2(printed.contains(out), qPrintable(printed.left(400)));
        QCOMPARE(printed.count(QLatin1Char('\n')), lines);
    }

    // A day's facts, one a line: the whole of one day, and the lines that
    // show the rest. `present` lines are among them, `absent` keys are not.
    void printsADaysFacts_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("1 Adar II 5784, whole") << QStringLiteral("--facts 11 3 2024")
                                               << QStringLiteral("date: 2024-03-11\n"
                                                                 "weekday: Monday\n"
                                                                 "day-of-year: 71\n"
                                                                 "iso-week: 2024-W11\n"
                                                                 "jdn: 2460381\n"
                                                                 "julian: 2024-02-27 27 February 2024\n"
                                                                 "gregorian: 2024-03-11 11 March 2024\n"
                                                                 "hebrew: 5784-13-01 1 Adar II 5784\n"
                                                                 "islamic-civil: 1445-09-01 1 Ramadan 1445\n"
                                                                 "islamic-umalqura: 1445-09-01 1 Ramadan 1445\n"
                                                                 "persian: 1402-12-21 21 Esfand 1402\n"
                                                                 "indian: 1945-12-21 21 Phalguna 1945\n"
                                                                 "coptic: 1740-07-02 2 Baramhat 1740\n"
                                                                 "ethiopic: 2016-07-02 2 Megabit 2016\n"
                                                                 "chinese: 41-02-02 2 Second Month jia-chen (2024)\n"
                                                                 "buddhist: 2567-03-11 11 March 2567 BE\n"
                                                                 "japanese: 0006-03-11 11 March 6 Reiwa\n"
                                                                 "minguo: 0113-03-11 11 March 113 Minguo\n")
                                               << QStringList{"feast", "holiday"};
        QTest::newRow("today") << QStringLiteral("--facts") << QStringLiteral("date: 2026-06-15\nweekday: Monday\n")
                               << QStringList();
        QTest::newRow("a month's first day")
            << QStringLiteral("--facts jul 1987") << QStringLiteral("date: 1987-07-01\n") << QStringList();
        QTest::newRow("a year's first day")
            << QStringLiteral("--facts 1987") << QStringLiteral("date: 1987-01-01\n") << QStringList();
        QTest::newRow("the leap sixth month of 1987")
            << QStringLiteral("--facts 26 7 1987")
            << QStringLiteral("chinese: 04-06L-01 1 leap Sixth Month ding-mao (1987)\n") << QStringList();
        QTest::newRow("Nowruz 2058") << QStringLiteral("--facts 21 3 2058")
                                     << QStringLiteral("persian: 1437-01-01 1 Farvardin 1437\n") << QStringList();
        QTest::newRow("Easter Sunday") << QStringLiteral("--facts 5 4 2026") << QStringLiteral("feast: Easter Sunday\n")
                                       << QStringList{"holiday"};
        QTest::newRow("a holiday") << QStringLiteral("--holidays=DE --facts 3 10 2026")
                                   << QStringLiteral("holiday: German Unity Day\n") << QStringList{"feast"};
        QTest::newRow("Good Friday, a feast and a holiday")
            << QStringLiteral("--holidays=DE --facts 3 4 2026")
            << QStringLiteral("feast: Good Friday\nholiday: Good Friday\n") << QStringList();
        // The date and its weekday, day and week are the calendar's; the
        // Gregorian date of the same day follows.
        QTest::newRow("in the Julian calendar")
            << QStringLiteral("--reform=julian --facts 11 3 2024")
            << QStringLiteral("date: 2024-03-11\nweekday: Sunday\nday-of-year: 71\niso-week: 2024-W10\n"
                              "jdn: 2460394\njulian: 2024-03-11 11 March 2024\ngregorian: 2024-03-24 24 March 2024\n")
            << QStringList();
        // Before the Islamic, Persian, Indian, Coptic, Ethiopian, Japanese
        // and Minguo epochs the day has no date in them, and the Julian date
        // of the 1 January 0 is in the year 0 still.
        QTest::newRow("1 January 0") << QStringLiteral("--facts 1 1 0")
                                     << QStringLiteral(
                                            "julian: 0000-01-03 3 January 0\ngregorian: 0000-01-01 1 January 0\n"
                                            "hebrew: 3760-11-08 8 Shevat 3760\n")
                                     << QStringList{"islamic-civil", "islamic-umalqura", "persian",  "indian",
                                                    "coptic",        "ethiopic",         "japanese", "minguo"};
        QTest::newRow("Umm al-Qura before its years")
            << QStringLiteral("--facts 1 1 1800")
            << QStringLiteral("islamic-umalqura: 1214-08-04 4 Shaʻban 1214 (tabular: the Umm al-Qura calendar has "
                              "the years 1300 to 1600 only)\n")
            << QStringList();
    }
    void printsADaysFacts()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, present);
        QFETCH(QStringList, absent);
        const CommandLine command = read(arguments);
        QVERIFY(!command.openWindows);
        QCOMPARE(text(command.err), QString());
        QCOMPARE(command.exitCode, 0);
        const QString out = text(command.out);
        QVERIFY2((QLatin1Char('\n') + out).contains(QLatin1Char('\n') + present), qPrintable(out));
        for (const QString &key : absent)
            QVERIFY2(!out.contains(QLatin1Char('\n') + key + QLatin1Char(':')), qPrintable(out));
        // Scripts read every line as "key: value".
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(QRegularExpression(QStringLiteral("^[a-z-]+: \\S")).match(line).hasMatch(), qPrintable(line));
    }

    // The sky in a day's facts: the moon at local noon (its lit part and age
    // as PyEphem gives them, to 0.01 and 0.1 day) with the day's principal
    // phase, and the season a day begins, each on its local day and at its
    // local minute, east and west of Greenwich.
    void printsTheSkyOfADay_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("present");
        QTest::addColumn<bool>("season");
        QTest::newRow("a young moon") << QStringLiteral("--facts 11 3 2024") << QByteArray("UTC")
                                      << QStringLiteral("moon: 0.02 1.1 2% illuminated, 1.1 days old\n") << false;
        QTest::newRow("full moon, Berlin")
            << QStringLiteral("--facts 3 1 2026") << QByteArray("Europe/Berlin")
            << QStringLiteral("moon: 1.00 14.4 100% illuminated, 14.4 days old, Full moon at 11:03\n") << false;
        QTest::newRow("the same full moon, New York")
            << QStringLiteral("--facts 3 1 2026") << QByteArray("America/New_York")
            << QStringLiteral("moon: 1.00 14.6 100% illuminated, 14.6 days old, Full moon at 05:03\n") << false;
        QTest::newRow("full moon in the small hours, New York")
            << QStringLiteral("--facts 25 3 2024") << QByteArray("America/New_York")
            << QStringLiteral("moon: 1.00 15.3 100% illuminated, 15.3 days old, Full moon at 03:00\n") << false;
        QTest::newRow("new moon, Sydney, the day after UT's")
            << QStringLiteral("--facts 22 9 2025") << QByteArray("Australia/Sydney")
            << QStringLiteral("moon: 0.00 0.3 0% illuminated, 0.3 days old, New moon at 05:54\n") << false;
        QTest::newRow("the March equinox")
            << QStringLiteral("--facts 20 3 2026") << QByteArray("Europe/Berlin")
            << QStringLiteral("moon: 0.03 1.4 3% illuminated, 1.4 days old\n"
                              "season: March equinox at 15:46, spring begins in the northern hemisphere\n")
            << true;
        QTest::newRow("a quarter and the solstice, summer time")
            << QStringLiteral("--facts 21 6 2026") << QByteArray("Europe/Berlin")
            << QStringLiteral("moon: 0.45 6.3 45% illuminated, 6.3 days old, First quarter at 23:55\n"
                              "season: June solstice at 10:25, summer begins in the northern hemisphere\n")
            << true;
        QTest::newRow("in German")
            << QStringLiteral("--lang=de --facts 20 3 2026") << QByteArray("Europe/Berlin")
            << QStringLiteral(
                   "moon: 0.03 1.4 3\u00a0% beleuchtet, 1,4 Tage alt\nseason: "
                   "M\u00e4rz-Tagundnachtgleiche um 15:46, auf der Nordhalbkugel beginnt der Fr\u00fchling\n")
            << true;
        QTest::newRow("far years are approximate") << QStringLiteral("--facts 20 3 3000") << QByteArray("UTC")
                                                   << QStringLiteral("season: March equinox at about ") << true;
    }
    void printsTheSkyOfADay()
    {
        QFETCH(QString, arguments);
        QFETCH(QByteArray, tz);
        QFETCH(QString, present);
        QFETCH(bool, season);
        // As the program runs, whose front carries the translations.
        QProcess program;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("TZ"), QString::fromLatin1(tz));
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(PROGRAM), arguments.split(QLatin1Char(' ')));
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.contains(QLatin1Char('\n') + present), qPrintable(out));
        QCOMPARE(out.count(QStringLiteral("\nmoon: ")), 1);
        QCOMPARE(out.count(QStringLiteral("\nseason: ")), season ? 1 : 0);
    }

    // The countries, one a line: code, name and first Gregorian day, in columns.
    void listsTheCountries()
    {
        const CommandLine command = read(QStringLiteral("--reform=list"));
        QCOMPARE(command.exitCode, 0);
        QVERIFY(!command.openWindows);
        const QStringList lines = text(command.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), static_cast<qsizetype>(engine::reforms().size()));
        QCOMPARE(lines.first(), QStringLiteral("AL  Albania         1912-12-14"));
        QVERIFY(lines.contains(QStringLiteral("GB  United Kingdom  1752-09-14")));
        QVERIFY(lines.contains(QStringLiteral("GR  Greece          1923-03-01")));
        QCOMPARE(read(QStringLiteral("-t 2 1900 --reform=list")).out, command.out);
    }
    void refusesArgumentsItCannotUse()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, problem);
        const CommandLine command = read(arguments);
        QVERIFY(!command.openWindows);
        QVERIFY(!command.pdf);
        QCOMPARE(command.exitCode, 2);
        QVERIFY(command.out.empty());
        const QString err = text(command.err);
        QVERIFY2(err.startsWith(QStringLiteral("temporia: ")) && err.contains(problem)
                     && err.endsWith(QStringLiteral("see 'temporia --help'\n")) && err.count(QLatin1Char('\n')) == 1,
                 qPrintable(err));
    }

    // Reverse video around the marked days' digits, the blanks before them
    // left out: the day named and today (2026-06-15) wherever they are shown,
    // once each. Without the marks the text is the one printed without
    // colour. --color=auto (the default) marks only on a terminal and without
    // NO_COLOR; --color alone is --color=always, which NO_COLOR does not stop.
    void marksDaysInReverseVideo_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<bool>("noColor");
        QTest::addColumn<QStringList>("marked");
        const QString always = QStringLiteral("-t --color=always ");
        QTest::newRow("a day") << always + QStringLiteral("14 7 1789") << false << false << QStringList{"14"};
        QTest::newRow("one digit") << always + QStringLiteral("5 2 1900") << false << false << QStringList{"5"};
        QTest::newRow("today") << always << false << false << QStringList{"15"};
        QTest::newRow("the day and today")
            << always + QStringLiteral("3 jun 2026") << false << false << QStringList{"3", "15"};
        QTest::newRow("the day is today")
            << always + QStringLiteral("15 6 2026") << false << false << QStringList{"15"};
        QTest::newRow("today in its year") << always + QStringLiteral("2026") << false << false << QStringList{"15"};
        QTest::newRow("another year") << always + QStringLiteral("2025") << false << false << QStringList{};
        QTest::newRow("-3: the day before, today")
            << always + QStringLiteral("-3 31 5 2026") << false << false << QStringList{"15", "31"};
        QTest::newRow("-3 at the end") << always + QStringLiteral("-3 31 12 9999") << false << false
                                       << QStringList{"31"};
        QTest::newRow("-j: the day of the year")
            << always + QStringLiteral("-j 14 7 1789") << false << false << QStringList{"195"};
        QTest::newRow("-j: today in its year")
            << always + QStringLiteral("-j 2026") << false << false << QStringList{"166"};
        QTest::newRow("-w: not the week")
            << always + QStringLiteral("-w 14 7 1789") << false << false << QStringList{"14"};
        QTest::newRow("-3wj") << always + QStringLiteral("-3wj 1 7 2026") << false << false
                              << QStringList{"182", "166"};
        QTest::newRow("--color alone") << QStringLiteral("-t --color 5 2 1900") << false << false << QStringList{"5"};
        QTest::newRow("auto, terminal") << QStringLiteral("-t 5 2 1900") << true << false << QStringList{"5"};
        QTest::newRow("auto, no terminal") << QStringLiteral("-t 5 2 1900") << false << false << QStringList{};
        QTest::newRow("auto, NO_COLOR") << QStringLiteral("-t --color=auto 5 2 1900") << true << true << QStringList{};
        QTest::newRow("never, terminal") << QStringLiteral("-t --color=never 5 2 1900") << true << false
                                         << QStringList{};
        QTest::newRow("always, NO_COLOR") << always + QStringLiteral("5 2 1900") << false << true << QStringList{"5"};
        // 15 June 2026 is 2 June in the Julian calendar.
        QTest::newRow("today, Julian") << always + QStringLiteral("--reform=julian") << false << false
                                       << QStringList{"2"};
        QTest::newRow("the last --color")
            << always + QStringLiteral("--color=never 5 2 1900") << true << false << QStringList{};
    }
    void marksDaysInReverseVideo()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, terminal);
        QFETCH(bool, noColor);
        QFETCH(QStringList, marked);
        const CommandLine command = read(arguments, {terminal, noColor});
        QCOMPARE(command.exitCode, 0);
        const QByteArray out = QByteArray::fromStdString(command.out);
        QCOMPARE(markedIn(out), marked);
        QCOMPARE(out.count('\x1b'), 2 * marked.size());
        const CommandLine plain = read(arguments + QStringLiteral(" --color=never"));
        QCOMPARE(withoutMarks(out), QByteArray::fromStdString(plain.out));
    }

    // Where days are marked, the holidays are underlined, inside the reverse
    // video of a day that is both: those of --holidays=REGION, else those
    // chosen in the windows, else the locale's country's (the C locale has
    // none); --holidays=none underlines none. Without the marks the text is
    // the one printed without colour.
    void underlinesHolidays_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("underlined");
        QTest::addColumn<QStringList>("listed"); // the days of the lines under the month
        const QString always = QStringLiteral("-t --color=always ");
        QTest::newRow("a region") << always + QStringLiteral("--holidays=DE 12 2026") << QString()
                                  << QStringList{"25", "26"} << QStringList{"25", "26"};
        QTest::newRow("the region chosen, not listed")
            << always + QStringLiteral("12 2026") << QStringLiteral("DE") << QStringList{"25", "26"} << QStringList{};
        QTest::newRow("none chosen") << always + QStringLiteral("12 2026") << QStringLiteral("none") << QStringList{}
                                     << QStringList{};
        QTest::newRow("--holidays=none over the choice") << always + QStringLiteral("--holidays=none 12 2026")
                                                         << QStringLiteral("DE") << QStringList{} << QStringList{};
        QTest::newRow("a year") << always + QStringLiteral("--holidays=US 2022") << QString()
                                << QStringList{"1", "17", "21", "30", "19", "20", "4",
                                               "5", "10", "11", "24", "25", "26"}
                                << QStringList{"1", "17", "21", "30", "19", "20", "4",
                                               "5", "10", "11", "24", "25", "26"};
        QTest::newRow("-3 across the year's turn")
            << always + QStringLiteral("-3 --holidays=US 1 2022") << QString()
            << QStringList{"24", "25", "31", "1", "17", "21"} << QStringList{"24", "25", "31", "1", "17", "21"};
        QTest::newRow("-j: the days of the year") << always + QStringLiteral("-j --holidays=DE 10 2026") << QString()
                                                  << QStringList{"276"} << QStringList{"276"};
        QTest::newRow("not before the years known")
            << always + QStringLiteral("12 1953") << QStringLiteral("DE") << QStringList{} << QStringList{};
        QTest::newRow("no colour, listed only")
            << QStringLiteral("-t --holidays=DE 12 2026") << QString() << QStringList{} << QStringList{"25", "26"};
    }
    void underlinesHolidays()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, chosen);
        QFETCH(QStringList, underlined);
        QFETCH(QStringList, listed);
        chooseHolidays(chosen);
        const CommandLine command = read(arguments);
        const CommandLine plain = read(arguments + QStringLiteral(" --color=never"));
        chooseHolidays(QString());
        QCOMPARE(command.exitCode, 0);
        const QByteArray out = QByteArray::fromStdString(command.out);
        QCOMPARE(byNumber(underlinedIn(out)), byNumber(underlined));
        QCOMPARE(out.count(underlineOn), underlined.size());
        QCOMPARE(out.count(underlineOff), underlined.size());
        QCOMPARE(withoutMarks(QByteArray(out).replace(underlineOn, "").replace(underlineOff, "")),
                 QByteArray::fromStdString(plain.out));
        // The lines under the months: a day's number, then a name.
        QStringList days;
        const QRegularExpression note(QStringLiteral("(?<!\\d)(\\d+) (?=[A-Za-z])"));
        for (const QRegularExpressionMatch &m : note.globalMatch(text(plain.out)))
            days << m.captured(1);
        QCOMPARE(byNumber(days), byNumber(listed));
    }

    // A day marked that is a holiday: underlined inside the reverse video.
    void marksAHolidayMarked()
    {
        const QByteArray out =
            QByteArray::fromStdString(read(QStringLiteral("-t --color 3 10 2026 --holidays=DE")).out);
        QVERIFY2(out.contains(" " + markOn + underlineOn + "3" + underlineOff + markOff + "  4\n"), out.constData());
    }

    // The real program decides for itself whether its output is a terminal,
    // and reads NO_COLOR: set and empty, it does not count.
    void marksOnATerminal_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("noColor");
        QTest::addColumn<bool>("marked");
        const QString day = QStringLiteral("-t 5 2 1900");
        QTest::newRow("terminal") << day << true << QString() << true;
        QTest::newRow("terminal, NO_COLOR empty") << day << true << QStringLiteral("") << true;
        QTest::newRow("terminal, NO_COLOR=1") << day << true << QStringLiteral("1") << false;
        QTest::newRow("terminal, NO_COLOR=1, always")
            << day + QStringLiteral(" --color=always") << true << QStringLiteral("1") << true;
        QTest::newRow("pipe") << day << false << QString() << false;
        QTest::newRow("pipe, always") << day + QStringLiteral(" --color=always") << false << QString() << true;
    }
    void marksOnATerminal()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, terminal);
        QFETCH(QString, noColor);
        QFETCH(bool, marked);
        QByteArray expected = QByteArray::fromStdString(engine::monthText(1900, 2));
        if (marked)
            expected.replace(" 5  6", " " + markOn + "5" + markOff + "  6");
        QCOMPARE(runWithColorSetting(arguments.split(QLatin1Char(' ')), terminal, noColor), expected);
    }

    void helpAndVersion()
    {
        for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("-t 13 --help")}) {
            const CommandLine command = read(option);
            QCOMPARE(command.exitCode, 0);
            QCOMPARE(text(command.out), helpText(QStringLiteral("temporia")));
        }
        const QString help = helpText(QStringLiteral("temporia"));
        QVERIFY(help.startsWith(QStringLiteral("Usage: temporia [OPTION]... [[[DAY] MONTH] YEAR]\n")));
        for (const QString &line : help.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 79, qPrintable(line));
        QCOMPARE(text(read(QStringLiteral("--version")).out), QStringLiteral("TEMPORIA 1.0.0\n"));
    }

    // What the shell sees: output, exit status, and no display needed for
    // text, help and version; the windows still need one.
    void runsWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("text") << QStringList{"--text", "2", "1900"} << 0 << text(engine::monthText(1900, 2))
                              << QString();
        QTest::newRow("year") << QStringList{"-t", "3200"} << 0 << text(engine::yearText(3200)) << QString();
        QTest::newRow("month alone") << QStringList{"--text", "dec"} << 0
                                     << text(engine::monthText(QDate::currentDate().year(), 12)) << QString();
        QTest::newRow("help") << QStringList{"--help"} << 0 << helpText(QStringLiteral("temporia")) << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("TEMPORIA 1.0.0\n") << QString();
        QTest::newRow("bad month") << QStringList{"13", "2000"} << 2 << QString()
                                   << QStringLiteral("temporia: month '13' is not 1 to 12 or a month's name; "
                                                     "see 'temporia --help'\n");
        QTest::newRow("negative number") << QStringList{"--text", "-4"} << 2 << QString()
                                         << QStringLiteral("temporia: unknown option '-4'; see 'temporia --help'\n");
        QTest::newRow("negative number after --")
            << QStringList{"--", "-3"} << 2 << QString()
            << QStringLiteral("temporia: year '-3' is not 0 to 9999; see 'temporia --help'\n");
        QTest::newRow("Easter") << QStringList{"--reform=julian", "-o", "2026"} << 0
                                << QStringLiteral("2026-03-30 Orthodox Easter Sunday\n") << QString();
        QTest::newRow("Easter 100") << QStringList{"-e", "100"} << 2 << QString()
                                    << QStringLiteral("temporia: no Easter date before 326, where its reckoning "
                                                      "begins: '100'; see 'temporia --help'\n");
        QTest::newRow("unknown calendar") << QStringList{"--reform=mayan"} << 2 << QString()
                                          << QStringLiteral("temporia: 'mayan' is not temporia, gregorian, julian, "
                                                            "1582, 1752, a first Gregorian day YYYY-MM-DD from "
                                                            "0200-03-01 or a country's code (--reform=list) for "
                                                            "'--reform'; see 'temporia --help'\n");
        QTest::newRow("holidays") << QStringList{"--holidays=US", "2021-2022"} << 0
                                  << text(read(QStringLiteral("--holidays=US 2021-2022")).out) << QString();
        QTest::newRow("holidays before the years known")
            << QStringList{"--holidays=de", "1900"} << 0 << QString()
            << QStringLiteral("temporia: the holidays of DE (Germany) are known from 1954 on\n");
        QTest::newRow("facts") << QStringList{"--facts", "11", "3", "2024"} << 0
                               << text(read(QStringLiteral("--facts 11 3 2024")).out) << QString();
        QTest::newRow("facts of a bad day")
            << QStringList{"--facts", "31", "4", "2024"} << 2 << QString()
            << QStringLiteral("temporia: day '31' is not in April 2024; see 'temporia --help'\n");
        QTest::newRow("PDF and text") << QStringList{"--pdf=a.pdf", "--text"} << 2 << QString()
                                      << QStringLiteral("temporia: option '--text' does not go with '--pdf'; see "
                                                        "'temporia --help'\n");
        QTest::newRow("windows") << QStringList{"2", "1900"} << 1 << QString() << QStringLiteral("display");
    }
    void runsWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = runWithoutDisplay(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        if (exitCode == 1)
            QVERIFY2(run.err.contains(err) && run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
        else
            QCOMPARE(run.err, err);
    }

    // The help and the messages speak the language of LANGUAGE and the LC_
    // variables, --lang over them, and name the months in it. The names of
    // --text and the months MONTH takes are those of LC_ALL or LC_TIME where
    // either is set, whatever the language of the messages; else --lang's,
    // else those of LANG.
    void speaksThePersonsLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("German help") << QStringList{"LANGUAGE=de"} << QStringList{"--help"}
                                     << QStringLiteral("Aufruf: temporia [OPTION]...") << QString();
        QTest::newRow("--lang over LANGUAGE") << QStringList{"LANGUAGE=de"} << QStringList{"--lang=fr", "--help"}
                                              << QStringLiteral("Utilisation\u00a0: temporia") << QString();
        QTest::newRow("LC_MESSAGES, no LANGUAGE")
            << QStringList{"LC_MESSAGES=es_ES.UTF-8"} << QStringList{"-x"} << QString() << QStringLiteral("temporia: ");
        QTest::newRow("German error, the month in German")
            << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"-t", "31", "jun", "1789"} << QString()
            << QStringLiteral("temporia: Tag '31' gibt es im Juni 1789 nicht; siehe 'temporia --help'\n");
        QTest::newRow("--lang's error, its month, over French names")
            << QStringList{"LC_TIME=fr_FR.UTF-8"} << QStringList{"--lang=de", "-t", "31", "juin", "1789"} << QString()
            << QStringLiteral("temporia: Tag '31' gibt es im Juni 1789 nicht; siehe 'temporia --help'\n");
        QTest::newRow("English error over German names")
            << QStringList{"LC_TIME=de_DE.UTF-8", "LANGUAGE=en"} << QStringList{"-t", "29", "Februar", "1900"}
            << QString() << QStringLiteral("temporia: day '29' is not in February 1900; see 'temporia --help'\n");
        QTest::newRow("--lang names the text's months and weekdays")
            << QStringList{"LANG=C.UTF-8"} << QStringList{"--lang=de", "-t", "-w", "12", "2026"}
            << QStringLiteral("      Dezember 2026\nKW Mo Di Mi Do Fr Sa So\n") << QString();
        QTest::newRow("--lang over LANG's names")
            << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--lang=en", "-t", "2", "1900"}
            << QStringLiteral("   February 1900\nMo Tu We Th Fr Sa Su\n") << QString();
        QTest::newRow("MONTH in --lang's language")
            << QStringList{} << QStringList{"--lang=it", "-t", "Giugno", "1789"}
            << QStringLiteral("    giugno 1789\nlu ma me gi ve sa do\n") << QString();
        QTest::newRow("LC_TIME over --lang")
            << QStringList{"LC_TIME=fr_FR.UTF-8"} << QStringList{"--lang=de", "-t", "7", "1789"}
            << QStringLiteral("    juillet 1789\nlu ma me je ve sa di\n") << QString();
        QTest::newRow("LC_ALL=C over --lang") << QStringList{"LC_ALL=C"} << QStringList{"--lang=es", "-t", "2", "1900"}
                                              << QStringLiteral("   February 1900\n") << QString();
        QTest::newRow("a language it does not speak, in the system's")
            << QStringList{"LANGUAGE=de"} << QStringList{"--lang=xx", "-t"} << QString()
            << QStringLiteral("temporia: 'xx' ist für '--lang' weder en, de, fr, es, it noch pt; siehe 'temporia "
                              "--help'\n");
        QTest::newRow("French names, English messages")
            << QStringList{"LC_TIME=fr_FR.UTF-8"} << QStringList{"-t", "-w", "JUILLET", "1789"}
            << QStringLiteral("       juillet 1789\nWk lu ma me je ve sa di\n27        1  2  3  4  5\n") << QString();
        QTest::newRow("names of the C locale")
            << QStringList{"LC_TIME=C", "LANG=de_DE.UTF-8"} << QStringList{"-t", "2", "1900"}
            << QStringLiteral("   February 1900\nMo Tu We Th Fr Sa Su\n") << QString();
        QTest::newRow("German Easter, the date first") << QStringList{"LANGUAGE=de"} << QStringList{"-e", "2026"}
                                                       << QStringLiteral("2026-04-05 Ostersonntag\n") << QString();
        // The holidays named in the language of the messages, that of LANG's country.
        QTest::newRow("German holidays of LANG's country")
            << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--holidays", "2026"}
            << QStringLiteral("2026-01-01 Neujahr\n2026-04-03 Karfreitag\n") << QString();
        QTest::newRow("French holidays of --lang, the country of LC_ALL")
            << QStringList{"LC_ALL=de_AT.UTF-8"} << QStringList{"--lang=fr", "--holidays", "2026"}
            << QStringLiteral("2026-01-01 Jour de l'an\n2026-01-06 Épiphanie\n") << QString();
        // The keys stay English; the values speak the language, the month
        // names CLDR's.
        QTest::newRow("German facts")
            << QStringList{"LANGUAGE=de"} << QStringList{"--facts", "11", "3", "2024"}
            << QStringLiteral("date: 2024-03-11\nweekday: Montag\nday-of-year: 71\niso-week: 2024-W11\n"
                              "jdn: 2460381\njulian: 2024-02-27 27. Februar 2024\n"
                              "gregorian: 2024-03-11 11. März 2024\nhebrew: 5784-13-01 1. Adar II 5784\n")
            << QString();
        QTest::newRow("German remark on the years known")
            << QStringList{"LANGUAGE=de"} << QStringList{"--holidays=DE", "1950"} << QString()
            << QStringLiteral("temporia: die Feiertage von DE (Deutschland) sind ab 1954 bekannt\n");
    }
    void speaksThePersonsLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LANG"})
            variables.remove(QString::fromLatin1(name));
        for (const QString &variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        const QString complained = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(printed.startsWith(out) && (!out.isEmpty() || printed.isEmpty()), qPrintable(printed));
        QVERIFY2(complained.startsWith(err) && (!err.isEmpty() || complained.isEmpty()), qPrintable(complained));
        // Every word of the messages translated: none of the English ones left.
        if (!err.isEmpty() && !err.contains(QStringLiteral(" see ")))
            QVERIFY2(!complained.contains(QStringLiteral("unknown option"))
                         && !complained.contains(QStringLiteral(" see ")),
                     qPrintable(complained));
    }

    // The manual page lists the options of --help, in the same order and words.
    void manualPageListsTheOptionsOfHelp()
    {
        QFile page(QStringLiteral(MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QList<Entry> manual = manualOptions(QString::fromUtf8(page.readAll()));
        const QList<Entry> help = helpOptions(helpText(QStringLiteral("temporia")));
        QCOMPARE(help.size(), 23);
        QCOMPARE(manual.size(), help.size());
        for (qsizetype i = 0; i < help.size(); ++i) {
            QCOMPARE(manual[i].names, help[i].names);
            QCOMPARE(manual[i].description, help[i].description);
        }

        QProcess groff;
        groff.start(QStringLiteral("groff"),
                    {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), QStringLiteral(MANUAL_PAGE)});
        QVERIFY(groff.waitForFinished(60000));
        QCOMPARE(groff.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(groff.readAllStandardError()), QString());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"

// Months and years as PDF files (--pdf=FILE), as the program writes them
// with no display: read back with poppler's pdfinfo (pages, paper), pdftotext
// (the words, real text) and pdftoppm (where the ink lies on the paper), and
// the files it must not leave half-written.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// The program with no display to show windows on and a platform plugin that
// does not exist: only a run that needs neither works. `variables` are set
// besides ("NAME=value").
Run runProgram(const QStringList &arguments, const QStringList &variables = {},
               const std::function<void()> &inChild = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(environment);
    if (inChild)
        program.setChildProcessModifier(inChild);
    program.start(QStringLiteral(PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), QString::fromUtf8(program.readAllStandardError())};
}

// What one of poppler's tools prints; false when it fails.
bool tool(const char *path, const QStringList &arguments, QString *out = nullptr)
{
    QProcess process;
    process.start(QString::fromLatin1(path), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// Pages and paper as pdfinfo reads them, the paper in points ("842 x 595").
struct Info {
    int pages = 0;
    QSizeF paper;
};

Info infoOf(const QString &file)
{
    QString info;
    Info result;
    if (!tool(PDFINFO, {file}, &info))
        return result;
    result.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    result.paper = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return result;
}

// The words of the page, in reading order.
QStringList wordsOf(const QString &file)
{
    QString text;
    if (!tool(PDFTOTEXT, {QStringLiteral("-raw"), file, QStringLiteral("-")}, &text))
        return {};
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The day numbers among `words`, in the order read.
QList<int> numbersOf(const QStringList &words, int below = 32)
{
    QList<int> numbers;
    for (const QString &word : words) {
        bool isNumber = false;
        const int n = word.toInt(&isNumber);
        if (isNumber && n >= 1 && n < below)
            numbers << n;
    }
    return numbers;
}

// Everything drawn, as pdftoppm renders it without smoothing, in
// millimetres from the paper's edges: left, top, right, bottom.
constexpr int inkDpi = 100;

std::array<double, 4> inkMargins(const QString &file, QTemporaryDir &folder)
{
    const QString stem = folder.filePath(QStringLiteral("ink"));
    if (!tool(PDFTOPPM, {QStringLiteral("-r"), QString::number(inkDpi), QStringLiteral("-gray"), QStringLiteral("-aa"),
                         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                         QStringLiteral("-singlefile"), file, stem}))
        return {};
    const QImage page = QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (line[x] < 255)
                ink |= QRect(x, y, 1, 1);
        }
    }
    const auto mm = [](int pixels) { return pixels * 25.4 / inkDpi; };
    if (ink.isEmpty())
        return {};
    return {mm(ink.left()), mm(ink.top()), mm(page.width() - 1 - ink.right()), mm(page.height() - 1 - ink.bottom())};
}

const QSizeF a4Landscape(842, 595);
const QSizeF a4Portrait(595, 842);
const QSizeF letterPortrait(612, 792);
const QSizeF letterLandscape(792, 612);

QStringList monthsIn(const QString &language)
{
    if (language == QStringLiteral("de"))
        return {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    if (language == QStringLiteral("fr"))
        return {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    if (language == QStringLiteral("es"))
        return {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

// How many rows a year's months take, Monday first, in the proleptic
// Gregorian calendar (this program's up to 3199).
int gregorianRows(int year)
{
    int rows = 0;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        rows += (first.dayOfWeek() - 1 + first.daysInMonth() + 6) / 7;
    }
    return rows;
}

} // namespace

class TestPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // No preferences of the machine's: the holidays come from the locale the test names.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
    }

    // One page of the paper asked for, everything drawn at least 12 mm
    // inside its edges and the page filled across or down to those margins.
    void paperAndMargins_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QString>("locale");
        QTest::newRow("month, A4 across") << QStringList{"2", "2028"} << a4Landscape << "C.UTF-8";
        QTest::newRow("month, A4 upright, weeks")
            << QStringList{"--portrait", "-w", "12", "2027"} << a4Portrait << "C.UTF-8";
        QTest::newRow("month, Letter across, holidays")
            << QStringList{"--paper=letter", "10", "2027"} << letterLandscape << "de_DE.UTF-8";
        QTest::newRow("year, A4, as it fits") << QStringList{"2027"} << a4Landscape << "C.UTF-8";
        QTest::newRow("year, A4 upright") << QStringList{"--portrait", "2027"} << a4Portrait << "C.UTF-8";
        QTest::newRow("year, Letter upright, weeks, holidays")
            << QStringList{"--paper=LETTER", "--portrait", "-w", "2027"} << letterPortrait << "de_DE.UTF-8";
        QTest::newRow("year, Letter across, holidays")
            << QStringList{"--paper=letter", "--landscape", "2027"} << letterLandscape << "de_DE.UTF-8";
        QTest::newRow("year 0, weeks") << QStringList{"-w", "0"} << a4Landscape << "C.UTF-8";
    }
    void paperAndMargins()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QSizeF, paper);
        QFETCH(QString, locale);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("page.pdf"));
        const Run run =
            runProgram(QStringList{QStringLiteral("--pdf=") + file} + arguments, {QStringLiteral("LC_ALL=") + locale});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const Info info = infoOf(file);
        QCOMPARE(info.pages, 1);
        QCOMPARE(info.paper, paper);
        const std::array<double, 4> margins = inkMargins(file, folder);
        const QString where = QStringLiteral("left %1, top %2, right %3, bottom %4 mm")
                                  .arg(margins[0])
                                  .arg(margins[1])
                                  .arg(margins[2])
                                  .arg(margins[3]);
        // A pixel's rounding aside.
        for (const double margin : margins)
            QVERIFY2(margin >= 12 - 25.4 / inkDpi, qPrintable(where));
        // The page filled across or down, to within a little of those
        // margins: a title's or a weekday's room left blank at most.
        const QSizeF mm = info.paper * 25.4 / 72;
        const bool fillsAcross = mm.width() - margins[0] - margins[2] > 0.9 * (mm.width() - 24);
        const bool fillsDown = mm.height() - margins[1] - margins[3] > 0.9 * (mm.height() - 24);
        QVERIFY2(fillsAcross || fillsDown, qPrintable(where));
    }

    // The text is text: the month names in the language asked for, and
    // every day of the year once, with the week numbers beside its weeks.
    void yearReadsBack_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("weekRows"); // the rows with a week number, 0 without them
        QTest::newRow("English, common year") << QStringList{"2027"} << QStringList{} << "en" << 365 << 0;
        QTest::newRow("German, leap year") << QStringList{"--lang=de", "2028"} << QStringList{} << "de" << 366 << 0;
        QTest::newRow("French, week numbers")
            << QStringList{"--lang=fr", "-w", "1900"} << QStringList{} << "fr" << 365 << gregorianRows(1900);
        QTest::newRow("Spanish, from LANGUAGE, 3200")
            << QStringList{"3200"} << QStringList{"LANGUAGE=es"} << "es" << 365 << 0;
        QTest::newRow("the 1582 switch") << QStringList{"--reform=1582", "1582"} << QStringList{} << "en" << 355 << 0;
        QTest::newRow("Julian 1900") << QStringList{"--reform=julian", "1900"} << QStringList{} << "en" << 366 << 0;
    }
    void yearReadsBack()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(QString, language);
        QFETCH(int, days);
        QFETCH(int, weekRows);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("year.pdf"));
        const Run run = runProgram(QStringList{QStringLiteral("--pdf=") + file} + arguments, variables);
        QCOMPARE(run.exitCode, 0);
        const QStringList words = wordsOf(file);
        QCOMPARE(words.value(0), arguments.last());
        qsizetype at = 0;
        for (const QString &month : monthsIn(language)) {
            at = words.indexOf(month, at);
            QVERIFY2(at > 0, qPrintable(month));
        }
        // Days are 1 to 31 and weeks 1 to 53: nothing else on the page is a
        // number below 54, the year above it being 1582 or more.
        QCOMPARE(numbersOf(words, 54).size(), days + weekRows);
    }

    // A month's days as the calendar has them: February of a leap year and a
    // common one (3200 has none in this program's calendar), the days of the
    // 1582 switch's gap left out.
    void monthReadsBack_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("days");
        QList<int> february;
        for (int day = 1; day <= 28; ++day)
            february << day;
        QList<int> october1582{1, 2, 3, 4};
        for (int day = 15; day <= 31; ++day)
            october1582 << day;
        QTest::newRow("February 2028") << QStringList{"2", "2028"} << "February 2028" << (QList<int>(february) << 29);
        QTest::newRow("February 2027") << QStringList{"feb", "2027"} << "February 2027" << february;
        QTest::newRow("February 2000") << QStringList{"2", "2000"} << "February 2000" << (QList<int>(february) << 29);
        QTest::newRow("February 3200") << QStringList{"2", "3200"} << "February 3200" << february;
        QTest::newRow("February 3200, Gregorian")
            << QStringList{"--reform=gregorian", "2", "3200"} << "February 3200" << (QList<int>(february) << 29);
        QTest::newRow("October 1582, the switch")
            << QStringList{"--reform=1582", "10", "1582"} << "October 1582" << october1582;
    }
    void monthReadsBack()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, title);
        QFETCH(QList<int>, days);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("month.pdf"));
        const Run run = runProgram(QStringList{QStringLiteral("--pdf=") + file} + arguments);
        QCOMPARE(run.exitCode, 0);
        const QStringList words = wordsOf(file);
        QCOMPARE(words.mid(0, 2).join(QLatin1Char(' ')), title);
        QList<int> numbers = numbersOf(words.mid(2));
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, days);
    }

    // The holidays shown, marked and listed: the locale's country's where
    // the person chose none, and those the person chose in the windows.
    void listsTheHolidays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("unlisted");
        // The locale's language too, where LANGUAGE names none.
        QTest::newRow("the locale's country") << QStringList{"2027"} << QString() << "de_DE.UTF-8"
                                              << QStringList{"Tag der Deutschen Einheit", "Erster Weihnachtsfeiertag"}
                                              << QStringList{"Heilige Drei Könige"};
        QTest::newRow("the region chosen")
            << QStringList{"2027"} << "DE-BY"
            << "C.UTF-8" << QStringList{"6 Jan Epiphany", "3 Oct German Unity Day"} << QStringList{};
        QTest::newRow("none chosen") << QStringList{"2027"} << "none"
                                     << "de_DE.UTF-8" << QStringList{} << QStringList{"Weihnachtsfeiertag"};
        QTest::newRow("the month's") << QStringList{"10", "2027"} << QString() << "de_DE.UTF-8"
                                     << QStringList{"3 Tag der Deutschen Einheit"} << QStringList{"Weihnachtsfeiertag"};
    }
    void listsTheHolidays()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, chosen);
        QFETCH(QString, locale);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, unlisted);
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("temporia"));
        if (!chosen.isEmpty()) {
            QFile preferences(folder.filePath(QStringLiteral("temporia/temporia.conf")));
            QVERIFY(preferences.open(QIODevice::WriteOnly));
            preferences.write("[General]\nversion=1\n[calendar]\nholidays=" + chosen.toLatin1() + "\n");
        }
        const QString file = folder.filePath(QStringLiteral("page.pdf"));
        const Run run =
            runProgram(QStringList{QStringLiteral("--pdf=") + file} + arguments,
                       {QStringLiteral("LC_ALL=") + locale, QStringLiteral("XDG_CONFIG_HOME=") + folder.path()});
        QCOMPARE(run.exitCode, 0);
        const QString text = wordsOf(file).join(QLatin1Char(' '));
        for (const QString &name : listed)
            QVERIFY2(text.contains(name), qPrintable(name));
        for (const QString &name : unlisted)
            QVERIFY2(!text.contains(name), qPrintable(name));
    }

    // The moon and the seasons and a second calendar, as the windows show
    // them: the year's page names the second calendar's months where they
    // begin and lists no phases (their symbols say them); the month's page
    // has the second calendar's months and dates, and its list the phases.
    void marksWhatTheWindowsShow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("year, Hebrew months")
            << QStringList{"2026"} << QByteArray("second=hebrew\n")
            << QStringList{"Shevat", "Adar", "Nisan", "Tishri", "Tevet"} << QStringList{"Full moon"};
        QTest::newRow("year, the sky, none listed")
            << QStringList{"2026"} << QByteArray("sky=true\n") << QStringList{"January"}
            << QStringList{"moon", "equinox", "Shevat"};
        QTest::newRow("month, both") << QStringList{"1", "2026"} << QByteArray("sky=true\nsecond=hebrew\n")
                                     << QStringList{"Tevet – Shevat 5786", "1 Shevat", "New moon at 19:52"}
                                     << QStringList{};
        QTest::newRow("month, neither") << QStringList{"1", "2026"} << QByteArray() << QStringList{"January"}
                                        << QStringList{"Shevat", "moon"};
    }
    void marksWhatTheWindowsShow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("temporia"));
        QFile preferences(folder.filePath(QStringLiteral("temporia/temporia.conf")));
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        preferences.write("[General]\nversion=1\n[calendar]\nholidays=none\n" + settings);
        preferences.close();
        const QString file = folder.filePath(QStringLiteral("page.pdf"));
        const Run run = runProgram(QStringList{QStringLiteral("--pdf=") + file} + arguments,
                                   {QStringLiteral("TZ=UTC"), QStringLiteral("XDG_CONFIG_HOME=") + folder.path()});
        QCOMPARE(run.exitCode, 0);
        const QString text = wordsOf(file).join(QLatin1Char(' '));
        for (const QString &words : present)
            QVERIFY2(text.contains(words), qPrintable(words));
        for (const QString &words : absent)
            QVERIFY2(!text.contains(words, Qt::CaseInsensitive), qPrintable(words));
    }

    // The file whole or not at all: where it cannot be written, one line
    // naming it and the reason, exit status 1, and what was there before
    // untouched, with nothing left beside it.
    void failsWholly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("before"); // the file's content before; null for none
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("a folder") << "folder" << QByteArray() << "directory" << false;
        QTest::newRow("no such folder") << "missing/year.pdf" << QByteArray() << "No such file" << false;
        QTest::newRow("a full disk, a file there")
            << "year.pdf" << QByteArray("the old calendar\n") << "too large" << true;
        QTest::newRow("a full disk, no file") << "new.pdf" << QByteArray() << "too large" << true;
    }
    void failsWholly()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, before);
        QFETCH(QString, reason);
        QFETCH(bool, diskFull);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        const QString file = folder.filePath(target);
        if (!before.isNull()) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // A disk that takes 4 kB of the file and no more: writes fail as they
        // fail on a full disk (EFBIG in place of ENOSPC).
        const auto fullDisk = [] {
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        };
        const Run run = runProgram({QStringLiteral("--pdf=") + file, QStringLiteral("2027")}, {},
                                   diskFull ? std::function<void()>(fullDisk) : std::function<void()>());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("temporia: cannot write %1: ").arg(file)), qPrintable(run.err));
        QVERIFY2(run.err.contains(reason, Qt::CaseInsensitive), qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
        if (!before.isNull()) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
        }
    }

    // A file that was there is replaced by a whole new one; '-' is standard
    // output, and a standard output that cannot take it fails as a file does.
    void replacesAndWritesToStandardOutput()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("month.pdf"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();
        QCOMPARE(runProgram({QStringLiteral("--pdf=") + file, QStringLiteral("6"), QStringLiteral("2026")}).exitCode,
                 0);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray written = old.readAll();
        QVERIFY(written.startsWith("%PDF-"));
        QVERIFY(written.trimmed().endsWith("%%EOF"));
        QCOMPARE(infoOf(file).pages, 1);

        const Run toOutput = runProgram({QStringLiteral("--pdf=-"), QStringLiteral("6"), QStringLiteral("2026")});
        QCOMPARE(toOutput.exitCode, 0);
        QCOMPARE(toOutput.err, QString());
        QVERIFY(toOutput.out.startsWith("%PDF-"));
        QFile copy(folder.filePath(QStringLiteral("copy.pdf")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(toOutput.out);
        copy.close();
        QCOMPARE(wordsOf(copy.fileName()).mid(0, 2).join(QLatin1Char(' ')), QStringLiteral("June 2026"));

        QProcess full;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        full.setProcessEnvironment(environment);
        full.setStandardOutputFile(QStringLiteral("/dev/full"));
        full.start(QStringLiteral(PROGRAM), {QStringLiteral("--pdf=-"), QStringLiteral("2026")});
        QVERIFY(full.waitForFinished(60000));
        QCOMPARE(full.exitCode(), 1);
        const QString err = QString::fromUtf8(full.readAllStandardError());
        QVERIFY2(err.startsWith(QStringLiteral("temporia: cannot write standard output: ")), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
    }

    // No display, no window system's plugin and no web engine: the page is
    // drawn off the screen, and the run says nothing.
    void needsNoDisplayNorEngine()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("year.pdf"));
        const Run run = runProgram({QStringLiteral("--pdf=") + file, QStringLiteral("2027")},
                                   {QStringLiteral("LD_DEBUG=files"), QStringLiteral("QT_DEBUG_PLUGINS=1")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(infoOf(file).pages, 1);
        for (const char *never : {"WebEngine", "libqxcb", "libqwayland", "libqeglfs"})
            QVERIFY2(!run.err.contains(QLatin1String(never)), never);
        QVERIFY2(run.err.contains(QStringLiteral("libqoffscreen")), "drawn on the offscreen platform");
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestPdf)
#include "tst_pdf.moc"

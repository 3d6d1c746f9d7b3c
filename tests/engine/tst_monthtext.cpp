// Months and years as text, against Python's calendar.TextCalendar(0) (the
// layout of terminal calendars, Monday first), byte for byte: all 120,000
// months, and the year views of a Gregorian cycle and more. Where this
// calendar's 3200 rule departs from Python's Gregorian one, against the engine;
// in the Gregorian calendar system, against Python throughout.
// Then week numbers, days of the year and three months across, against the
// same layouts worked out in Python (textlayouts.py).
#include "engine/monthtext.h"
#include "engine/reforms.h"

#include <QProcess>
#include <QSet>
#include <QTest>

#include <array>
#include <map>
#include <span>

Q_DECLARE_METATYPE(engine::CalendarSystem)

namespace {

using Month = std::pair<int, int>; // year, month 1-12

// Years 1 to 400 hold every kind of year and every width of year number up
// to three digits; the rest are the years around 1900 and 2000, and the last ones.
QList<int> pythonYears()
{
    QList<int> years;
    for (int y = 1; y <= 400; ++y)
        years << y;
    for (int y = 1890; y <= 2110; ++y)
        years << y;
    for (int y = 9990; y <= 9999; ++y)
        years << y;
    // A common year starting on a Saturday, as the years divisible by 3200 are here.
    years << 2022 << 0 << 3200 << 6400 << 9600;
    return years;
}

// Every month of these years with each of the options; the years without
// 29 February and their neighbours, and the years that widen the year's number.
QList<int> optionYears()
{
    QList<int> years{0,    1,    2,    10,   99,   100,  400,  999,  1000, 1582, 1752, 3199, 3200,
                     3201, 4000, 5555, 6399, 6400, 6401, 9599, 9600, 9601, 9990, 9998, 9999};
    for (int y = 1890; y <= 2110; ++y)
        years << y;
    return years;
}

engine::TextOptions options(bool weekNumbers, bool dayOfYear, const engine::CalendarSystem &calendar = {})
{
    engine::TextOptions o;
    o.calendar = calendar;
    o.weekNumbers = weekNumbers;
    o.dayOfYear = dayOfYear;
    return o;
}

// The months of the years without 29 February as the engine has them, for
// textlayouts.py: its weeks, the day of the year of the 1st and each week's
// ISO week (that of its last day).
QByteArray engineMonths()
{
    QByteArray lines;
    for (int year : {0, 3200, 6400, 9600}) {
        for (int month = 1; month <= 12; ++month) {
            const engine::MonthWeeks m = engine::monthWeeks(year, month);
            lines += QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(year)
                         .arg(month)
                         .arg(m.firstColumn)
                         .arg(m.days)
                         .arg(engine::dayOfYear({year, month, 1}))
                         .toLatin1();
            for (int week = 0; week < m.weeks(); ++week) {
                int last = 6;
                while (m.dayAt(week, last) == 0)
                    --last;
                lines += ' ' + QByteArray::number(engine::isoWeek({year, month, m.dayAt(week, last)}).week);
            }
            lines += '\n';
        }
    }
    return lines;
}

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Day texts of a month's text, week by week, seven to a week.
QStringList daysOf(const QByteArray &text)
{
    QStringList days;
    const QList<QByteArray> lines = text.split('\n').mid(2);
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        for (int column = 0; column < 7; ++column)
            days << QString::fromLatin1(line.mid(3 * column, 2)).trimmed();
    }
    return days;
}

// The window's cells for the month, from the first row that holds a day, in whole weeks.
QStringList daysOfTheEngine(int year, int month)
{
    const engine::MonthLayout l = engine::layout(engine::selectionOf(year, month));
    const int first = l.startCell / 7 * 7;
    const int end = (l.lastCell() / 7 + 1) * 7;
    QStringList days;
    for (int cell = first; cell < end; ++cell)
        days << (l.dayAt(cell) ? QString::number(l.dayAt(cell)) : QString());
    return days;
}

// Texts set beside Python's: how many differ, and the first that does.
struct Differences {
    int count = 0;
    QString first;

    void compare(const QByteArray &text, const QByteArray &python, const QString &what)
    {
        if (text != python && count++ == 0)
            first =
                QStringLiteral("%1:\n%2Python:\n%3").arg(what, QString::fromLatin1(text), QString::fromLatin1(python));
    }
    [[nodiscard]] QString said() const { return QStringLiteral("%1 differ, the first %2").arg(count).arg(first); }
};

} // namespace

class TestMonthText : public QObject {
    Q_OBJECT

    std::map<Month, QByteArray> m_months;
    std::map<int, QByteArray> m_years;

private slots:
    void initTestCase()
    {
        QProcess python;
        QStringList arguments{QStringLiteral(TEXTCALENDAR_PY)};
        for (int year : pythonYears())
            arguments << QString::number(year);
        python.start(QStringLiteral("/usr/bin/python3"), arguments);
        QVERIFY2(python.waitForFinished(120000), "python3 did not finish");
        QCOMPARE(python.exitCode(), 0);
        const QList<QByteArray> texts = python.readAllStandardOutput().split('\f');
        QCOMPARE(texts.size(), 120000 + pythonYears().size() + 1);
        int i = 0;
        for (int year = 0; year <= 9999; ++year)
            for (int month = 1; month <= 12; ++month)
                m_months[{year, month}] = texts.at(i++);
        for (int year : pythonYears())
            m_years[year] = texts.at(i++);
    }

    void someMonths_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("1900-02") << 1900 << 2
                                 << QByteArray("   February 1900\n"
                                               "Mo Tu We Th Fr Sa Su\n"
                                               "          1  2  3  4\n"
                                               " 5  6  7  8  9 10 11\n"
                                               "12 13 14 15 16 17 18\n"
                                               "19 20 21 22 23 24 25\n"
                                               "26 27 28\n");
        // The window starts it in cell 7: no empty week here.
        QTest::newRow("2024-04") << 2024 << 4
                                 << QByteArray("     April 2024\n"
                                               "Mo Tu We Th Fr Sa Su\n"
                                               " 1  2  3  4  5  6  7\n"
                                               " 8  9 10 11 12 13 14\n"
                                               "15 16 17 18 19 20 21\n"
                                               "22 23 24 25 26 27 28\n"
                                               "29 30\n");
        QTest::newRow("2021-02, four weeks") << 2021 << 2
                                             << QByteArray("   February 2021\n"
                                                           "Mo Tu We Th Fr Sa Su\n"
                                                           " 1  2  3  4  5  6  7\n"
                                                           " 8  9 10 11 12 13 14\n"
                                                           "15 16 17 18 19 20 21\n"
                                                           "22 23 24 25 26 27 28\n");
        // 3200 is a common year: no 29th, and March on a Tuesday.
        QTest::newRow("3200-03") << 3200 << 3
                                 << QByteArray("     March 3200\n"
                                               "Mo Tu We Th Fr Sa Su\n"
                                               "    1  2  3  4  5  6\n"
                                               " 7  8  9 10 11 12 13\n"
                                               "14 15 16 17 18 19 20\n"
                                               "21 22 23 24 25 26 27\n"
                                               "28 29 30 31\n");
    }
    void someMonths()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QByteArray, text);
        QCOMPARE(bytes(engine::monthText(year, month)), text);
    }

    // Python's calendar is proleptic Gregorian, from the year 0 on: it differs
    // exactly in February to December of the four years the 3200 rule makes
    // common. There the title and header are still Python's, and the weeks
    // are the window's cells; year 0 is checked against the engine throughout.
    void everyMonthAsTerminalCalendarsPrintIt()
    {
        QSet<QString> differing;
        for (const auto &[key, python] : m_months) {
            const auto [year, month] = key;
            const QByteArray text = bytes(engine::monthText(year, month));
            const bool same = text == python;
            if (!same)
                differing << QStringLiteral("%1-%2").arg(year).arg(month);
            if (!same || year == 0) {
                const QString where = QStringLiteral("%1-%2").arg(year).arg(month);
                QVERIFY2(text.split('\n').mid(0, 2) == python.split('\n').mid(0, 2), qPrintable(where));
                QVERIFY2(text.endsWith('\n') && !text.contains(" \n"), qPrintable(where));
                QCOMPARE(daysOf(text), daysOfTheEngine(year, month));
            }
        }
        QSet<QString> expected;
        for (int year : {0, 3200, 6400, 9600})
            for (int month = 2; month <= 12; ++month)
                expected << QStringLiteral("%1-%2").arg(year).arg(month);
        QCOMPARE(expected.size(), 44);
        QCOMPARE(differing, expected);
    }

    // The proleptic Gregorian calendar is Python's, every month byte for byte.
    void everyGregorianMonthAsPythonPrintsIt()
    {
        engine::TextOptions gregorian;
        gregorian.calendar = engine::CalendarSystem::gregorian();
        Differences differences;
        for (const auto &[key, python] : m_months) {
            const auto [year, month] = key;
            differences.compare(bytes(engine::monthText(year, month, gregorian)), python,
                                QStringLiteral("%1-%2").arg(year).arg(month));
        }
        QVERIFY2(differences.count == 0, qPrintable(differences.said()));
    }

    // Weeks from Sunday (-s): every Gregorian month and a cycle of years as
    // Python's TextCalendar(6) prints them.
    void sundayFirstAsPythonPrintsIt()
    {
        QProcess python;
        QStringList arguments{QStringLiteral(TEXTCALENDAR_PY), QStringLiteral("--sunday")};
        for (int year : pythonYears())
            arguments << QString::number(year);
        python.start(QStringLiteral("/usr/bin/python3"), arguments);
        QVERIFY2(python.waitForFinished(120000), "python3 did not finish");
        QCOMPARE(python.exitCode(), 0);
        const QList<QByteArray> texts = python.readAllStandardOutput().split('\f');
        QCOMPARE(texts.size(), 120000 + pythonYears().size() + 1);
        engine::TextOptions sunday;
        sunday.calendar = engine::CalendarSystem::gregorian();
        sunday.sundayFirst = true;
        qsizetype i = 0;
        Differences differences;
        auto compare = [&](const std::string &text, const QString &what) {
            differences.compare(bytes(text), texts.value(i++), what);
        };
        for (int year = 0; year <= 9999; ++year)
            for (int month = 1; month <= 12; ++month)
                compare(engine::monthText(year, month, sunday), QStringLiteral("%1-%2").arg(year).arg(month));
        for (int year : pythonYears())
            compare(engine::yearText(year, sunday), QString::number(year));
        QVERIFY2(differences.count == 0, qPrintable(differences.said()));
    }

    // With -s -w a week has the number of its Monday's ISO week: the Monday
    // may lie in the month before or after.
    void sundayFirstWeekNumbers_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("2027-01, 1 January in week 53 of 2026") << 2027 << 1 << QString()
                                                               << QByteArray("       January 2027\n"
                                                                             "Wk Su Mo Tu We Th Fr Sa\n"
                                                                             "53                 1  2\n"
                                                                             " 1  3  4  5  6  7  8  9\n"
                                                                             " 2 10 11 12 13 14 15 16\n"
                                                                             " 3 17 18 19 20 21 22 23\n"
                                                                             " 4 24 25 26 27 28 29 30\n"
                                                                             " 5 31\n");
        QTest::newRow("2028-12, a last Sunday in week 1 of 2029") << 2028 << 12 << QString()
                                                                  << QByteArray("      December 2028\n"
                                                                                "Wk Su Mo Tu We Th Fr Sa\n"
                                                                                "48                 1  2\n"
                                                                                "49  3  4  5  6  7  8  9\n"
                                                                                "50 10 11 12 13 14 15 16\n"
                                                                                "51 17 18 19 20 21 22 23\n"
                                                                                "52 24 25 26 27 28 29 30\n"
                                                                                " 1 31\n");
        QTest::newRow("1752-09 across the switch's gap") << 1752 << 9 << QStringLiteral("1752")
                                                         << QByteArray("      September 1752\n"
                                                                       "Wk Su Mo Tu We Th Fr Sa\n"
                                                                       "36        1  2 14 15 16\n"
                                                                       "37 17 18 19 20 21 22 23\n"
                                                                       "38 24 25 26 27 28 29 30\n");
    }
    void sundayFirstWeekNumbers()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, calendar);
        QFETCH(QByteArray, text);
        engine::TextOptions o = options(true, false,
                                        calendar.isEmpty() ? engine::CalendarSystem::gregorian()
                                                           : *engine::calendarNamed(calendar.toStdString()));
        o.sundayFirst = true;
        QCOMPARE(bytes(engine::monthText(year, month, o)), text);
    }

    void yearsThreeAcross()
    {
        for (const auto &[year, python] : m_years) {
            if (year % 3200 == 0)
                continue;
            const QByteArray text = bytes(engine::yearText(year));
            const QString shown = QStringLiteral("%1:\n%2Python:\n%3")
                                      .arg(year)
                                      .arg(QString::fromLatin1(text), QString::fromLatin1(python));
            QVERIFY2(text == python, qPrintable(shown));
        }
    }

    // Each month with -w, -j and both; with the months around it, plain and with
    // the same options; each year with them. The years 0, 3200, 6400 and 9600
    // have no 29 February here: Python lays out the engine's own weeks, days
    // of the year and ISO weeks for them instead of its Gregorian ones (so
    // the months around them, December 3200 beside January 3201, too).
    void withOptionsAsPythonLaysThemOut_data()
    {
        QTest::addColumn<engine::CalendarSystem>("calendar");
        QTest::addColumn<QList<int>>("years");
        QTest::addColumn<QByteArray>("ownMonths");
        QTest::newRow("this program's calendar")
            << engine::CalendarSystem::temporia() << optionYears() << engineMonths();
        // Python's own calendar throughout, 29 February 3200 and all (datetime
        // has no year 0, which -3 would show beside January 1).
        QTest::newRow("Gregorian") << engine::CalendarSystem::gregorian()
                                   << QList<int>{2,    99,   100,  1582, 1752, 1900, 2000,
                                                 2024, 3199, 3200, 3201, 6400, 9600, 9999}
                                   << QByteArray();
    }
    void withOptionsAsPythonLaysThemOut()
    {
        QFETCH(engine::CalendarSystem, calendar);
        QFETCH(QList<int>, years);
        QFETCH(QByteArray, ownMonths);
        QProcess python;
        QStringList arguments{QStringLiteral(TEXTLAYOUTS_PY)};
        for (int year : years)
            arguments << QString::number(year);
        python.start(QStringLiteral("/usr/bin/python3"), arguments);
        python.write(ownMonths);
        python.closeWriteChannel();
        QVERIFY2(python.waitForFinished(120000), "python3 did not finish");
        QCOMPARE(python.exitCode(), 0);
        const QList<QByteArray> texts = python.readAllStandardOutput().split('\f');
        const std::array<std::pair<bool, bool>, 4> all{{{false, false}, {true, false}, {false, true}, {true, true}}};
        qsizetype i = 0;
        Differences differences;
        auto compare = [&](const std::string &text, const QString &what) {
            differences.compare(bytes(text), texts.value(i++), what);
        };
        for (int year : years) {
            for (const auto &[w, j] : std::span(all).subspan(1))
                for (int month = 1; month <= 12; ++month)
                    compare(engine::monthText(year, month, options(w, j, calendar)),
                            QStringLiteral("%1-%2 w%3 j%4").arg(year).arg(month).arg(w).arg(j));
            for (const auto &[w, j] : all)
                for (int month = 1; month <= 12; ++month)
                    compare(engine::threeMonthsText(year, month, options(w, j, calendar)),
                            QStringLiteral("-3 %1-%2 w%3 j%4").arg(year).arg(month).arg(w).arg(j));
            for (const auto &[w, j] : std::span(all).subspan(1))
                compare(engine::yearText(year, options(w, j, calendar)),
                        QStringLiteral("%1 w%2 j%3").arg(year).arg(w).arg(j));
        }
        QVERIFY2(differences.count == 0, qPrintable(differences.said()));
        QCOMPARE(i, texts.size() - 1);
    }

    // Months a calendar switch cuts: the weeks run on across the gap, the
    // days of the year count the days the year has, and the weeks are the
    // Thursday rule's in that year (September 1752's first is week 36, where
    // the Gregorian ISO week is 37); marks and three months across as ever.
    void monthsOfOtherCalendars_data()
    {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("flags"); // w, j, 3, and m for the marks
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("September 1752") << "1752"
                                        << "" << 1752 << 9
                                        << QByteArray("   September 1752\n"
                                                      "Mo Tu We Th Fr Sa Su\n"
                                                      "    1  2 14 15 16 17\n"
                                                      "18 19 20 21 22 23 24\n"
                                                      "25 26 27 28 29 30\n");
        QTest::newRow("September 1752, -wj") << "1752"
                                             << "wj" << 1752 << 9
                                             << QByteArray("         September 1752\n"
                                                           "Wk  Mo  Tu  We  Th  Fr  Sa  Su\n"
                                                           "36     245 246 247 248 249 250\n"
                                                           "37 251 252 253 254 255 256 257\n"
                                                           "38 258 259 260 261 262 263\n");
        QTest::newRow("December 1582, -j") << "1582"
                                           << "j" << 1582 << 12
                                           << QByteArray("       December 1582\n"
                                                         " Mo  Tu  We  Th  Fr  Sa  Su\n"
                                                         "        325 326 327 328 329\n"
                                                         "330 331 332 333 334 335 336\n"
                                                         "337 338 339 340 341 342 343\n"
                                                         "344 345 346 347 348 349 350\n"
                                                         "351 352 353 354 355\n");
        QTest::newRow("October 1582, 4th and 15th marked")
            << "1582"
            << "m" << 1582 << 10
            << QByteArray("    October 1582\n"
                          "Mo Tu We Th Fr Sa Su\n"
                          " 1  2  3  \x1b[7m4\x1b[27m \x1b[7m15\x1b[27m 16 17\n"
                          "18 19 20 21 22 23 24\n"
                          "25 26 27 28 29 30 31\n");
        QTest::newRow("Russia, -3 February 1918")
            << "RU"
            << "3" << 1918 << 2
            << QByteArray("    January 1918             February 1918               March 1918\n"
                          "Mo Tu We Th Fr Sa Su      Mo Tu We Th Fr Sa Su      Mo Tu We Th Fr Sa Su\n"
                          " 1  2  3  4  5  6  7               14 15 16 17                   1  2  3\n"
                          " 8  9 10 11 12 13 14      18 19 20 21 22 23 24       4  5  6  7  8  9 10\n"
                          "15 16 17 18 19 20 21      25 26 27 28               11 12 13 14 15 16 17\n"
                          "22 23 24 25 26 27 28                                18 19 20 21 22 23 24\n"
                          "29 30 31                                            25 26 27 28 29 30 31\n");
        QTest::newRow("April 9000, left out by a switch in June")
            << "9000-06-01"
            << "w" << 9000 << 4 << QByteArray("        April 9000\nWk Mo Tu We Th Fr Sa Su\n");
    }
    void monthsOfOtherCalendars()
    {
        QFETCH(QString, calendar);
        QFETCH(QString, flags);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QByteArray, text);
        engine::TextOptions o = options(flags.contains(QLatin1Char('w')), flags.contains(QLatin1Char('j')),
                                        *engine::calendarNamed(calendar.toStdString()));
        if (flags.contains(QLatin1Char('m')))
            o.marks = {{1582, 10, 4}, {1582, 10, 15}};
        const std::string shown = flags.contains(QLatin1Char('3')) ? engine::threeMonthsText(year, month, o)
                                                                   : engine::monthText(year, month, o);
        QCOMPARE(bytes(shown), text);
    }

    // Common years starting on a Saturday: every month as in 2022, under their own year line.
    void yearsTheThirtyTwoHundredRuleMakesCommon()
    {
        const QByteArray like = m_years.at(2022);
        for (int year : {0, 3200, 6400, 9600}) {
            const QByteArray python = m_years.at(year);
            const QByteArray expected = python.left(python.indexOf('\n')) + like.mid(like.indexOf('\n'));
            QCOMPARE(bytes(engine::yearText(year)), expected);
        }
    }

    // Lines under the months: after a blank line, the day as the grid shows
    // it and the text, wrapped between words within the month's columns and
    // the gap after them (a word too wide broken where the room ends, letters
    // counted as shown); the last month of a row runs on to the 80th column.
    // Notes of months not shown are left out, and no line ends in a blank.
    void notesUnderTheirMonths_data()
    {
        QTest::addColumn<QString>("flags"); // 3 for three months, j for the days of the year
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a month") << QString() << QByteArray("\n 3 German Unity Day\n");
        QTest::newRow("days of the year") << QStringLiteral("j") << QByteArray("\n276 German Unity Day\n");
        QTest::newRow("three months")
            << QStringLiteral("3")
            << QByteArray("\n"
                          "30 Dampfschifffahrtsgese   3 German Unity Day        1 A name long enough to run\n"
                          "   llschaftskapitän        3 Dreißig Wörter            on past its column\n");
    }
    void notesUnderTheirMonths()
    {
        QFETCH(QString, flags);
        QFETCH(QByteArray, text);
        engine::TextOptions o = options(false, flags.contains(QLatin1Char('j')));
        o.notes = {{{2026, 9, 30}, "Dampfschifffahrtsgesellschaftskapitän"},
                   {{2026, 10, 3}, "German Unity Day"},
                   {{2026, 10, 3}, "Dreißig Wörter"},
                   {{2026, 11, 1}, "A name long enough to run on past its column"},
                   {{2026, 12, 25}, "Not shown"}};
        if (!flags.contains(QLatin1Char('3')))
            o.notes = {o.notes[1]};
        const std::string shown =
            flags.contains(QLatin1Char('3')) ? engine::threeMonthsText(2026, 10, o) : engine::monthText(2026, 10, o);
        const engine::TextOptions without = options(false, flags.contains(QLatin1Char('j')));
        const std::string plain = flags.contains(QLatin1Char('3')) ? engine::threeMonthsText(2026, 10, without)
                                                                   : engine::monthText(2026, 10, without);
        QCOMPARE(bytes(shown), bytes(plain) + text);
    }
};

QTEST_APPLESS_MAIN(TestMonthText)
#include "tst_monthtext.moc"

// Public holidays: the rule language read line by line (its errors with
// their lines, the good lines kept), each form of day a rule names, the
// country's calendar and Easter across its switch, substitute days at the
// year's turn; the compiled-in countries at the edges of their rules and
// their first years. Easter dates from python3-dateutil's computus.
#include "engine/holidays.h"
#include "holidayrulescheck.h"

#include <QDir>
#include <QFile>

#include <QTest>

#include <string>

using engine::CalendarSystem;
using engine::Date;
using engine::HolidayRules;
using engine::Jdn;

namespace {

const CalendarSystem gregorian = CalendarSystem::gregorian();

QString iso(Jdn day)
{
    const Date d = *gregorian.dateOf(day);
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

// The region's holidays of Gregorian years `first` to `last` as
// "YYYY-MM-DD name" lines (observances marked), in the language given.
QStringList listed(const HolidayRules &rules, const QString &region, int first, int last, const char *language = "en")
{
    const engine::HolidayRegion *r = rules.region(region.toStdString());
    if (r == nullptr)
        qFatal("no region %s", qPrintable(region));
    QStringList out;
    for (const engine::Holiday &h :
         engine::holidaysBetween(rules, *r, gregorian.jdn({first, 1, 1}), gregorian.jdn({last, 12, 31}))) {
        out << iso(h.day) + QLatin1Char(' ') + QString::fromStdString(engine::holidayName(rules, h, language))
                   + (h.isDayOff() ? QString() : QStringLiteral(" (observance)"));
    }
    return out;
}

HolidayRules read(const QString &text)
{
    engine::ParsedHolidayRules parsed = engine::parseHolidayRules(text.toStdString());
    for (const engine::HolidayParseError &e : parsed.errors)
        qWarning("line %d: %s", e.line, e.reason.c_str());
    if (!parsed.errors.empty())
        qFatal("the fixture has errors");
    return std::move(parsed.rules);
}

// A country's line with a name in each of the program's languages.
QString named(const QString &line, const QString &name)
{
    return line + QStringLiteral(": %1 | de %1 | fr %1 | es %1 | it %1 | pt %1\n").arg(name);
}

} // namespace

class TestHolidays : public QObject {
    Q_OBJECT

private slots:
    void parseErrors_data();
    void parseErrors();
    void ownDays_data();
    void ownDays();
    void ownDayErrors_data();
    void ownDayErrors();
    void dayRules_data();
    void dayRules();
    void countryCalendar_data();
    void countryCalendar();
    void substitutes_data();
    void substitutes();
    void names();
    void fuzzedInputs_data();
    void fuzzedInputs();
    void builtInTables();
    void ruleEdges_data();
    void ruleEdges();
    void knownYears_data();
    void knownYears();
    void places_data();
    void places();
};

void TestHolidays::parseErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("rulesKept");

    const QString good = QStringLiteral("1 May: Labour Day\n");
    const QString country = named(QStringLiteral("country XX"), QStringLiteral("Land"));
    QTest::newRow("no colon") << (good + QStringLiteral("1 May Labour Day\n") + good).toUtf8() << 2
                              << QStringLiteral("no ':' between the day and its name") << 2;
    QTest::newRow("no name") << (QStringLiteral("1 May:  \n")).toUtf8() << 1 << QStringLiteral("no name after ':'")
                             << 0;
    QTest::newRow("day past the month") << (QStringLiteral("\n# comment\n31 April: x\n")).toUtf8() << 3
                                        << QStringLiteral("'April' has no day 31") << 0;
    QTest::newRow("not a day") << (QStringLiteral("Easterday: x\n")).toUtf8() << 1
                               << QStringLiteral("'Easterday' is no day") << 0;
    QTest::newRow("weekday without month") << (QStringLiteral("first Monday: x\n")).toUtf8() << 1
                                           << QStringLiteral("'of' and a month must follow 'Monday'") << 0;
    QTest::newRow("ordinal without weekday")
        << (QStringLiteral("last of May: x\n")).toUtf8() << 1 << QStringLiteral("no weekday after 'last'") << 0;
    QTest::newRow("offset too far") << (QStringLiteral("Easter + 400: x\n")).toUtf8() << 1
                                    << QStringLiteral("a number of days from 0 to 366 must follow '+'") << 0;
    QTest::newRow("words after the day") << (QStringLiteral("Easter + 1 week: x\n")).toUtf8() << 1
                                         << QStringLiteral("unexpected 'week' after the day") << 0;
    QTest::newRow("odd character") << (QStringLiteral("1 May!: x\n")).toUtf8() << 1 << QStringLiteral("unexpected '!'")
                                   << 0;
    QTest::newRow("years backwards") << (QStringLiteral("1 May, 1990-1954: x\n")).toUtf8() << 1
                                     << QStringLiteral("'1990-1954' runs backwards") << 0;
    QTest::newRow("year past 9999") << (QStringLiteral("1 May, 10000-: x\n")).toUtf8() << 1
                                    << QStringLiteral("'10000-' are no years") << 0;
    QTest::newRow("not a day after on") << (QStringLiteral("1 May, on Funday: x\n")).toUtf8() << 1
                                        << QStringLiteral("'Funday' is no day") << 0;
    QTest::newRow("unknown option") << (QStringLiteral("1 May, yearly: x\n")).toUtf8() << 1
                                    << QStringLiteral("'yearly' is not understood") << 0;
    QTest::newRow("move without its direction")
        << (QStringLiteral("27 April, moves Sunday to the Saturday: x\n")).toUtf8() << 1
        << QStringLiteral("a day's move is written as 'moves Sunday to the Saturday before'") << 0;
    QTest::newRow("move from no weekday") << (QStringLiteral("27 April, moves to the Saturday before: x\n")).toUtf8()
                                          << 1 << QStringLiteral("a day's move is written as") << 0;
    QTest::newRow("regions without country") << (QStringLiteral("1 May, in DE-BY: x\n")).toUtf8() << 1
                                             << QStringLiteral("'in' needs a 'country' line before it") << 0;
    QTest::newRow("unknown region") << (country + named(QStringLiteral("1 May, in XX-A"), QStringLiteral("x"))).toUtf8()
                                    << 2 << QStringLiteral("'XX-A' is not one of the regions given before") << 0;
    QTest::newRow("a language missing") << (country + QStringLiteral("1 May: x | de x | fr x | es x | it x\n")).toUtf8()
                                        << 2 << QStringLiteral("no name in 'pt'") << 0;
    QTest::newRow("the country's own language missing")
        << (country + QStringLiteral("languages: nl\n") + named(QStringLiteral("1 May"), QStringLiteral("x"))).toUtf8()
        << 3 << QStringLiteral("no name in 'nl'") << 0;
    QTest::newRow("name without language") << (QStringLiteral("1 May: x | y\n")).toUtf8() << 1
                                           << QStringLiteral("starts with its language's two letters") << 0;
    QTest::newRow("language twice") << (QStringLiteral("1 May: x | de y | de z\n")).toUtf8() << 1
                                    << QStringLiteral("two names in 'de'") << 0;
    QTest::newRow("broken UTF-8") << QByteArray("1 May: Fe\xC3") << 1 << QStringLiteral("is not plain UTF-8 text") << 0;
    QTest::newRow("substitute without rule")
        << (country + named(QStringLiteral("1 May, substitute"), QStringLiteral("x"))).toUtf8() << 2
        << QStringLiteral("'substitute' needs the country's substitute rule before it") << 0;
    QTest::newRow("substitute to Wednesday")
        << (country + named(QStringLiteral("substitute Saturday to Wednesday"), QStringLiteral("%1 x"))).toUtf8() << 2
        << QStringLiteral("the substitute rule says where a weekend's holiday goes") << 0;
    QTest::newRow("substitute name without the holiday's")
        << (country + named(QStringLiteral("substitute Sunday to Monday"), QStringLiteral("x"))).toUtf8() << 2
        << QStringLiteral("holds '%1' once") << 0;
    QTest::newRow("region of another country")
        << (country + named(QStringLiteral("region DE-BY"), QStringLiteral("x"))).toUtf8() << 2
        << QStringLiteral("'DE-BY' is no region code of XX") << 0;
    QTest::newRow("country twice") << (country + country).toUtf8() << 2
                                   << QStringLiteral("the 'country' line comes once") << 0;
}

void checkOneError(const engine::ParsedHolidayRules &parsed)
{
    QFETCH(int, line);
    QFETCH(QString, reason);
    QFETCH(int, rulesKept);
    QCOMPARE(parsed.errors.size(), 1U);
    QCOMPARE(parsed.errors.front().line, line);
    const QString said = QString::fromStdString(parsed.errors.front().reason);
    QVERIFY2(said.contains(reason), qPrintable(said));
    QCOMPARE(static_cast<int>(parsed.rules.rules.size()), rulesKept);
}

// Each error names its line and why; the good lines around it are read.
void TestHolidays::parseErrors()
{
    QFETCH(QByteArray, text);
    checkOneError(engine::parseHolidayRules(text.toStdString()));
}

void TestHolidays::ownDays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("own"); // else read as a country's file
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("days"); // "MM-DD name", then the years since

    const QString birthday = QStringLiteral("14 July: Mum's birthday (1975)");
    QTest::newRow("years since") << birthday << true << 2026 << QStringList(QStringLiteral("07-14 Mum's birthday 51"));
    QTest::newRow("in the year itself") << birthday << true << 1975
                                        << QStringList(QStringLiteral("07-14 Mum's birthday 0"));
    QTest::newRow("not before it") << birthday << true << 1974 << QStringList();
    QTest::newRow("Easter + 49") << QStringLiteral("Easter + 49: Pentecost picnic") << true << 2026
                                 << QStringList(QStringLiteral("05-24 Pentecost picnic"));
    QTest::newRow("every month") << QStringLiteral("last Friday of every month: pay day") << true << 2026
                                 << QStringList{QStringLiteral("01-30 pay day"), QStringLiteral("02-27 pay day"),
                                                QStringLiteral("03-27 pay day"), QStringLiteral("04-24 pay day"),
                                                QStringLiteral("05-29 pay day"), QStringLiteral("06-26 pay day"),
                                                QStringLiteral("07-31 pay day"), QStringLiteral("08-28 pay day"),
                                                QStringLiteral("09-25 pay day"), QStringLiteral("10-30 pay day"),
                                                QStringLiteral("11-27 pay day"), QStringLiteral("12-25 pay day")};
    QTest::newRow("the 31st of every month, where there is one")
        << QStringLiteral("31st of every month: rent") << true << 2026
        << QStringList{QStringLiteral("01-31 rent"), QStringLiteral("03-31 rent"), QStringLiteral("05-31 rent"),
                       QStringLiteral("07-31 rent"), QStringLiteral("08-31 rent"), QStringLiteral("10-31 rent"),
                       QStringLiteral("12-31 rent")};
    QTest::newRow("last day of February, leap year")
        << QStringLiteral("last day of February: end") << true << 2024 << QStringList(QStringLiteral("02-29 end"));
    QTest::newRow("last day of February")
        << QStringLiteral("last day of Feb: end") << true << 2026 << QStringList(QStringLiteral("02-28 end"));
    QTest::newRow("ordinal forms") << QStringLiteral("July 4th: a (2000)\n14th of July: b\nfirst day of May: c\n"
                                                     "Friday before 2nd June: d")
                                   << true << 2026
                                   << QStringList{QStringLiteral("05-01 c"), QStringLiteral("05-29 d"),
                                                  QStringLiteral("07-04 a 26"), QStringLiteral("07-14 b")};
    QTest::newRow("French no-break spaces")
        << QStringLiteral("14\u00a0July\u202f: Anniversaire de maman\u00a0(1975)") << true << 2026
        << QStringList(QStringLiteral("07-14 Anniversaire de maman 51"));
    QTest::newRow("a year and years") << QStringLiteral(
        "1 May, -2000: club (1990)\n2 May, -2000: club (1990)\n3 May, -2000: club (1990)")
                                      << true << 2000
                                      << QStringList{QStringLiteral("05-01 club 10"), QStringLiteral("05-02 club 10"),
                                                     QStringLiteral("05-03 club 10")};
    QTest::newRow("after the years") << QStringLiteral("1 May, -2000: club (1990)") << true << 2001 << QStringList();
    QTest::newRow("the year off every language's name")
        << QStringLiteral("1 May: Wedding (2001) | de Hochzeit (2001) | fr Mariage") << true << 2026
        << QStringList(QStringLiteral("05-01 Hochzeit 25"));
    // A country's names keep their brackets, and their days every year.
    QTest::newRow("a country's file") << named(QStringLiteral("country XX"), QStringLiteral("Land"))
                                             + named(QStringLiteral("1 May"), QStringLiteral("Founders (1975)"))
                                      << false << 1900 << QStringList(QStringLiteral("05-01 Founders (1975)"));
}

// A person's own days: the forms and the years since, in German
// where the day has a German name.
void TestHolidays::ownDays()
{
    QFETCH(QString, text);
    QFETCH(bool, own);
    QFETCH(int, year);
    QFETCH(QStringList, days);
    const engine::ParsedHolidayRules parsed =
        own ? engine::parseOwnDays(text.toStdString()) : engine::parseHolidayRules(text.toStdString());
    for (const engine::HolidayParseError &e : parsed.errors)
        qWarning("line %d: %s", e.line, e.reason.c_str());
    QVERIFY(parsed.errors.empty());
    const HolidayRules &rules = parsed.rules;
    QStringList found;
    for (const engine::Holiday &h : engine::holidaysBetween(
             rules, *rules.region(own ? "" : "XX"), gregorian.jdn({year, 1, 1}), gregorian.jdn({year, 12, 31}))) {
        const std::optional<int> since = engine::yearsSince(rules, h);
        found << iso(h.day).mid(5) + QLatin1Char(' ') + QString::fromStdString(engine::holidayName(rules, h, "de"))
                     + (since ? QStringLiteral(" %1").arg(*since) : QString());
    }
    QCOMPARE(found, days);
}

void TestHolidays::ownDayErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("rulesKept");

    const QString good = QStringLiteral("14 July: Mum's birthday (1975)\n");
    const auto row = [&](const char *name, const QString &bad, const char *reason) {
        QTest::newRow(name) << (good + bad + QStringLiteral("\n") + good).toUtf8() << 2 << QString::fromUtf8(reason)
                            << 2;
    };
    row("a country", QStringLiteral("country XX: Land"), "the 'country' line belongs in a country's table");
    row("a region", QStringLiteral("region XX-A: Land"), "a region belongs in a country's table");
    row("a substitute rule", QStringLiteral("substitute Sunday to Monday: %1 (again)"),
        "the substitute rule belongs in a country's table");
    row("in a region", QStringLiteral("1 May, in DE-BY: x"), "'in' belongs in a country's table");
    row("the year alone", QStringLiteral("1 May: (1975)"), "no name before the year (1975)");
    row("two years", QStringLiteral("1 May: Wedding (2001) | de Hochzeit (2002)"),
        "two years in brackets, 2001 and 2002");
    row("the year after the day", QStringLiteral("14 July 1975: Mum's birthday"),
        "unexpected '1975' after the day: years come after a comma");
    row("no such day", QStringLiteral("31st of April: x"), "'April' has no day 31");
    row("a day of every month past 31", QStringLiteral("32nd of every month: x"), "is no day");
    // The line's words as written, though they look like the reason's own %1.
    row("a placeholder in the line", QStringLiteral("1 May, %1 yearly: x"), "'%1 yearly' is not understood");
}

// A person's mistakes: each line said with its number, the others kept.
void TestHolidays::ownDayErrors()
{
    QFETCH(QByteArray, text);
    checkOneError(engine::parseOwnDays(text.toStdString()));
}

void TestHolidays::dayRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("days");

    QTest::newRow("fixed") << QStringLiteral("14 July") << 2026 << QStringLiteral("2026-07-14");
    QTest::newRow("month first") << QStringLiteral("July 4") << 2026 << QStringLiteral("2026-07-04");
    QTest::newRow("29 February, leap year") << QStringLiteral("29 Feb") << 2024 << QStringLiteral("2024-02-29");
    QTest::newRow("29 February, common year") << QStringLiteral("29 February") << 2023 << QString();
    QTest::newRow("third Monday") << QStringLiteral("third Monday of January") << 2021 << QStringLiteral("2021-01-18");
    QTest::newRow("first on the 1st") << QStringLiteral("first Monday of March") << 2021
                                      << QStringLiteral("2021-03-01");
    QTest::newRow("last on the last") << QStringLiteral("last Monday of May") << 2021 << QStringLiteral("2021-05-31");
    QTest::newRow("fifth there") << QStringLiteral("fifth Monday of March") << 2021 << QStringLiteral("2021-03-29");
    QTest::newRow("fifth missing") << QStringLiteral("fifth Monday of March") << 2022 << QString();
    QTest::newRow("every month") << QStringLiteral("last Friday of every month") << 2026
                                 << QStringLiteral("2026-01-30 2026-02-27 2026-03-27 2026-04-24 2026-05-29 2026-06-26 "
                                                   "2026-07-31 2026-08-28 2026-09-25 2026-10-30 2026-11-27 2026-12-25");
    QTest::newRow("Easter") << QStringLiteral("easter") << 2021 << QStringLiteral("2021-04-04");
    QTest::newRow("Easter + 49") << QStringLiteral("Easter + 49") << 2026 << QStringLiteral("2026-05-24");
    QTest::newRow("Orthodox Easter - 2") << QStringLiteral("Orthodox Easter -2") << 2021
                                         << QStringLiteral("2021-04-30");
    // The Wednesday before the last Sunday of the church year: 16 to 22 November.
    QTest::newRow("before, on the 22nd") << QStringLiteral("Wednesday before 23 November") << 2023
                                         << QStringLiteral("2023-11-22");
    QTest::newRow("before, a week back") << QStringLiteral("Wednesday before 23 November") << 2022
                                         << QStringLiteral("2022-11-16");
    QTest::newRow("on or before, the day")
        << QStringLiteral("Monday on or before 24 May") << 2021 << QStringLiteral("2021-05-24");
    QTest::newRow("on or after, the day")
        << QStringLiteral("Saturday on or after 20 June") << 2020 << QStringLiteral("2020-06-20");
    QTest::newRow("after, never the day")
        << QStringLiteral("Saturday after 20 June") << 2020 << QStringLiteral("2020-06-27");
    QTest::newRow("after a weekday rule")
        << QStringLiteral("Monday after third Sunday of September") << 2023 << QStringLiteral("2023-09-18");
    // A day kept only when it falls on another: Neuchâtel's 2 January after a Sunday's New Year,
    // Glarus's Näfelser Fahrt moved out of Holy Week (Easter 2015 on 5 April).
    QTest::newRow("on another day, it is")
        << QStringLiteral("2 January, on first Monday of January") << 2023 << QStringLiteral("2023-01-02");
    QTest::newRow("on another day, it is not")
        << QStringLiteral("2 January, on first Monday of January") << 2024 << QString();
    QTest::newRow("not on another day, it is not")
        << QStringLiteral("first Thursday of April, not on Easter - 3") << 2020 << QStringLiteral("2020-04-02");
    QTest::newRow("not on another day, it is")
        << QStringLiteral("first Thursday of April, not on Easter - 3") << 2015 << QString();
    QTest::newRow("the other way round") << QStringLiteral("Easter + 4, on first Thursday of April + 7") << 2015
                                         << QStringLiteral("2015-04-09");
    QTest::newRow("several not on") << QStringLiteral(
        "26 December, not on Tuesday after 25 December, not on Saturday after 25 December")
                                    << 2023 << QString();
    // A day kept elsewhere as a whole on some weekdays: 27 April 2025 is a
    // Sunday, 2024 a Saturday; 1 February 2030 a Friday, 2024 a Thursday.
    QTest::newRow("moves, on its weekday")
        << QStringLiteral("27 April, moves Sunday to the Saturday before") << 2025 << QStringLiteral("2025-04-26");
    QTest::newRow("moves, on another weekday")
        << QStringLiteral("27 April, moves Sunday to the Saturday before") << 2024 << QStringLiteral("2024-04-27");
    QTest::newRow("moves from several, one stays")
        << QStringLiteral("1 February, moves Tue Wed Thu Sat Sun to the Monday after") << 2030
        << QStringLiteral("2030-02-01");
    QTest::newRow("moves from several, a week on")
        << QStringLiteral("1 February, moves Tue Wed Thu Sat Sun to the Monday after") << 2024
        << QStringLiteral("2024-02-05");
    QTest::newRow("moves across the year") << QStringLiteral("1 January, moves Saturday to the Friday before") << 2021
                                           << QStringLiteral("2021-01-01 2021-12-31");
    QTest::newRow("offset across the year")
        << QStringLiteral("31 December + 1") << 2022 << QStringLiteral("2022-01-01");
}

// A person's own days: every form of day, in this program's Gregorian years.
void TestHolidays::dayRules()
{
    QFETCH(QString, rule);
    QFETCH(int, year);
    QFETCH(QString, days);
    const HolidayRules rules = read(rule + QStringLiteral(": day\n"));
    QStringList found;
    for (const QString &line : listed(rules, QString(), year, year))
        found << line.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(found.join(QLatin1Char(' ')), days);
}

void TestHolidays::countryCalendar_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("days");

    // England kept the Julian calendar and its computus up to the switch of
    // September 1752: Easter Sunday 1751 was the Julian 7 April, the
    // Gregorian 18th; the Gregorian computus gives 11 April.
    QTest::newRow("Julian Easter before the switch")
        << QStringLiteral("GB") << QStringLiteral("Easter + 1") << 1751 << QStringLiteral("1751-04-19");
    // 1752: the Julian 29 March, before September's switch.
    QTest::newRow("Julian Easter in the switch's year")
        << QStringLiteral("GB") << QStringLiteral("Easter") << 1752 << QStringLiteral("1752-04-09");
    QTest::newRow("Gregorian Easter after it")
        << QStringLiteral("GB") << QStringLiteral("Easter + 1") << 1753 << QStringLiteral("1753-04-23");
    // The Julian 25 December 1751 is the Gregorian 5 January 1752.
    QTest::newRow("Christmas across the switch")
        << QStringLiteral("GB") << QStringLiteral("25 December") << 1752 << QStringLiteral("1752-01-05 1752-12-25");
    // A country without a switch of its own counts Gregorian years.
    QTest::newRow("no switch") << QStringLiteral("XX") << QStringLiteral("Easter") << 1751
                               << QStringLiteral("1751-04-11");
    // From 3200 on the country's dates are this program's, whose 3200 has no
    // 29 February: its 25 December 3200 is the Gregorian 24th, here printed.
    QTest::newRow("before the 3200 rule")
        << QStringLiteral("DE") << QStringLiteral("1 January") << 3200 << QStringLiteral("3200-01-01");
    QTest::newRow("with the 3200 rule") << QStringLiteral("DE") << QStringLiteral("25 December") << 3200
                                        << QStringLiteral("3200-12-24");
    // Greece: the Orthodox Easter (Julian computus) either side of the switch of 1923.
    QTest::newRow("Orthodox before the switch")
        << QStringLiteral("GR") << QStringLiteral("Orthodox Easter - 2") << 1922 << QStringLiteral("1922-04-14");
    QTest::newRow("Orthodox after the switch")
        << QStringLiteral("GR") << QStringLiteral("Orthodox Easter - 2") << 1924 << QStringLiteral("1924-04-25");
    // A fixed day the switch left out is no holiday that year.
    QTest::newRow("a day of the gap") << QStringLiteral("ES") << QStringLiteral("12 October") << 1582 << QString();
    // Counting weekdays across the gap: Mondays of October 1582 in Spain are 1, 18 and 25.
    QTest::newRow("second Monday across the gap")
        << QStringLiteral("ES") << QStringLiteral("second Monday of October") << 1582 << QStringLiteral("1582-10-18");
}

// A country's rules count in its own calendar, Julian up to its switch.
void TestHolidays::countryCalendar()
{
    QFETCH(QString, country);
    QFETCH(QString, rule);
    QFETCH(int, year);
    QFETCH(QString, days);
    const HolidayRules rules = read(named(QStringLiteral("country %1, 1500-").arg(country), QStringLiteral("Land"))
                                    + named(rule, QStringLiteral("day")));
    QStringList found;
    for (const QString &line : listed(rules, country, year, year))
        found << line.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(found.join(QLatin1Char(' ')), days);
}

void TestHolidays::substitutes_data()
{
    QTest::addColumn<QString>("substitute");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("days");

    const QString us = QStringLiteral("Saturday to Friday, Sunday to Monday");
    const QString uk = QStringLiteral("Saturday to Monday, Sunday to Monday");
    // 1 January 2022 a Saturday: off on Friday 31 December 2021, in 2021's list.
    QTest::newRow("back into the old year") << us << 2021
                                            << QStringList{QStringLiteral("2021-01-01 New Year"),
                                                           QStringLiteral("2021-12-24 Christmas (substitute day)"),
                                                           QStringLiteral("2021-12-25 Christmas"),
                                                           QStringLiteral("2021-12-26 Boxing Day"),
                                                           QStringLiteral("2021-12-27 Boxing Day (substitute day)"),
                                                           QStringLiteral("2021-12-31 New Year (substitute day)")};
    QTest::newRow("not again in the new one")
        << us << 2022
        << QStringList{QStringLiteral("2022-01-01 New Year"), QStringLiteral("2022-12-25 Christmas"),
                       QStringLiteral("2022-12-26 Boxing Day"),
                       QStringLiteral("2022-12-27 Christmas (substitute day)")};
    // Christmas on Saturday and Boxing Day on Sunday: Monday and Tuesday.
    QTest::newRow("two in a row") << uk << 2021
                                  << QStringList{QStringLiteral("2021-01-01 New Year"),
                                                 QStringLiteral("2021-12-25 Christmas"),
                                                 QStringLiteral("2021-12-26 Boxing Day"),
                                                 QStringLiteral("2021-12-27 Christmas (substitute day)"),
                                                 QStringLiteral("2021-12-28 Boxing Day (substitute day)")};
    // Christmas on Sunday: Monday is Boxing Day itself, so Tuesday; and
    // 1 January 2022 on a Saturday off on Monday 3 January.
    QTest::newRow("past a holiday") << uk << 2022
                                    << QStringList{QStringLiteral("2022-01-01 New Year"),
                                                   QStringLiteral("2022-01-03 New Year (substitute day)"),
                                                   QStringLiteral("2022-12-25 Christmas"),
                                                   QStringLiteral("2022-12-26 Boxing Day"),
                                                   QStringLiteral("2022-12-27 Christmas (substitute day)")};
}

// Substitute days are holidays of their own, after weekends and other days off.
void TestHolidays::substitutes()
{
    QFETCH(QString, substitute);
    QFETCH(int, year);
    QFETCH(QStringList, days);
    const HolidayRules rules =
        read(named(QStringLiteral("country XX"), QStringLiteral("Land"))
             + named(QStringLiteral("substitute ") + substitute, QStringLiteral("%1 (substitute day)"))
             + named(QStringLiteral("1 January, substitute"), QStringLiteral("New Year"))
             + named(QStringLiteral("25 December, substitute"), QStringLiteral("Christmas"))
             + named(QStringLiteral("26 December, substitute"), QStringLiteral("Boxing Day"))
             + named(QStringLiteral("31 December, observance"), QStringLiteral("Eve")));
    QStringList found = listed(rules, QStringLiteral("XX"), year, year);
    found.removeIf([](const QString &line) { return line.endsWith(QStringLiteral("(observance)")); });
    QCOMPARE(found, days);
}

// Names in the language asked for, English where a name has none in it;
// regions' rules only in their regions, years only in those years.
void TestHolidays::names()
{
    const HolidayRules rules = read(QStringLiteral(
        "country DE, 2000-: Germany | de Deutschland | fr Allemagne | es Alemania | it Germania | pt "
        "Alemanha\n"
        "languages: de\n"
        "region DE-SN: Saxony | de Sachsen | fr Saxe | es Sajonia | it Sassonia | pt Saxônia\n"
        "substitute Sunday to Monday: %1 (substitute day) | de %1 (Ersatztag) | fr %1 (jour de "
        "remplacement) | es %1 (día sustitutivo) | it %1 (giorno sostitutivo) | pt %1 (dia substituto)\n"
        "3 October, substitute: Unity Day | de Tag der Deutschen Einheit | fr Jour de l'unité | es "
        "Día de la Unidad | it Giorno dell'unità | pt Dia da Unidade\n"
        "Wednesday before 23 November, 2010-, in DE-SN: Repentance | de Buß- und Bettag | fr Pénitence | "
        "es Penitencia | it Penitenza | pt Penitência\n"));
    QCOMPARE(listed(rules, QStringLiteral("DE"), 2021, 2021, "de"),
             QStringList({QStringLiteral("2021-10-03 Tag der Deutschen Einheit"),
                          QStringLiteral("2021-10-04 Tag der Deutschen Einheit (Ersatztag)")}));
    QCOMPARE(
        listed(rules, QStringLiteral("de-sn"), 2021, 2021, "nl"),
        QStringList({QStringLiteral("2021-10-03 Unity Day"), QStringLiteral("2021-10-04 Unity Day (substitute day)"),
                     QStringLiteral("2021-11-17 Repentance")}));
    QCOMPARE(listed(rules, QStringLiteral("DE-SN"), 2009, 2009, "fr"),
             QStringList(QStringLiteral("2009-10-03 Jour de l'unité")));
    // Before the table's first year, nothing.
    QCOMPARE(listed(rules, QStringLiteral("DE-SN"), 1999, 1999), QStringList());
    QCOMPARE(engine::knownYears(rules, *rules.region("DE-SN")).first, 2000);
    QCOMPARE(QString::fromStdString(std::string(rules.region("DE-SN")->names.in("it"))), QStringLiteral("Sassonia"));
}

void TestHolidays::fuzzedInputs_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(CORPUS_DIR));
    QVERIFY(corpus.entryList(QDir::Files).size() >= 5);
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

// The fuzzer's inputs (scripts/fuzz.sh holidays) read as it reads them.
void TestHolidays::fuzzedInputs()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::string problem =
        testing::holidayRulesProblem({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QVERIFY2(problem.empty(), problem.c_str());
}

// The countries' files compiled in: read without an error, each under its
// own code, and as the fuzzer's check wants any text.
void TestHolidays::builtInTables()
{
    QVERIFY(engine::builtInHolidays().size() >= 3);
    for (const engine::BuiltInHolidays &file : engine::builtInHolidays()) {
        const std::string text = engine::holidayFileText(file);
        QVERIFY(!text.empty());
        const engine::ParsedHolidayRules parsed = engine::parseHolidayRules(text);
        for (const engine::HolidayParseError &e : parsed.errors)
            qWarning("%s, line %d: %s", file.country.data(), e.line, e.reason.c_str());
        QVERIFY(parsed.errors.empty());
        QCOMPARE(parsed.rules.country.code, std::string(file.country));
        QCOMPARE(testing::holidayRulesProblem(text), std::string());
        QCOMPARE(engine::holidayRulesOf(file.country), engine::holidayRulesOf(file.country));
    }
    QCOMPARE(engine::holidayRulesOf("xx"), nullptr);
}

void TestHolidays::ruleEdges_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("names"); // of the days off that day, empty for none

    const auto row = [](const char *region, const char *date, const char *names) {
        QTest::addRow("%s %s", region, date)
            << QString::fromLatin1(region) << QString::fromLatin1(date) << QString::fromUtf8(names);
    };
    // German Unity Day: 17 June up to 1990, 3 October from 1990.
    row("DE", "1990-06-17", "German Unity Day");
    row("DE", "1991-06-17", "");
    row("DE", "1989-10-03", "");
    row("DE", "1990-10-03", "German Unity Day");
    // The Day of Prayer and Repentance: everywhere up to 1994, in Saxony after.
    row("DE-BY", "1994-11-16", "Day of Prayer and Repentance");
    row("DE-BY", "1995-11-22", "");
    row("DE-SN", "1995-11-22", "Day of Prayer and Repentance");
    // Reformation Day: 2017 everywhere; in the north from 2018; in the east every year.
    row("DE-NI", "2016-10-31", "");
    row("DE-NI", "2017-10-31", "Reformation Day");
    row("DE-BY", "2018-10-31", "");
    row("DE-NI", "2018-10-31", "Reformation Day");
    row("DE-SN", "2016-10-31", "Reformation Day");
    row("DE-SN", "2017-10-31", "Reformation Day");
    row("DE-BE", "2018-03-08", "");
    row("DE-BE", "2019-03-08", "International Women's Day");
    row("DE-MV", "2022-03-08", "");
    row("DE-MV", "2023-03-08", "International Women's Day");
    row("DE-BE", "2020-05-08", "Liberation Day");
    row("DE-BE", "2021-05-08", "");
    row("DE-TH", "2018-09-20", "");
    row("DE-TH", "2019-09-20", "World Children's Day");
    // United States: the Monday holidays of 1971, and the days added since.
    row("US", "1985-01-21", "");
    row("US", "1986-01-20", "Martin Luther King Jr. Day");
    row("US", "1977-10-24", "Veterans Day");
    row("US", "1978-11-10", "Veterans Day (substitute day)");
    row("US", "2020-06-19", "");
    row("US", "2021-06-18", "Juneteenth National Independence Day (substitute day)");
    row("US", "2021-12-31", "New Year's Day (substitute day)");
    // United Kingdom: days moved or added in single years.
    row("GB-ENG", "2020-05-04", "");
    row("GB-ENG", "2020-05-08", "Early May bank holiday (VE Day)");
    row("GB-ENG", "2002-05-27", "");
    row("GB-ENG", "2002-06-03", "Golden Jubilee of Elizabeth II");
    row("GB-ENG", "2002-06-04", "Spring bank holiday");
    row("GB-NIR", "1999-12-31", "Millennium Celebrations");
    row("GB-SCT", "2022-09-19", "State Funeral of Queen Elizabeth II");
    row("GB-SCT", "2006-11-30", "");
    row("GB-SCT", "2007-11-30", "St Andrew's Day");
    row("GB-SCT", "2022-01-04", "2nd January (substitute day)");
    row("GB-ENG", "2022-01-04", "");
    // Czechia and Poland: days added in 2000, 2011 and 2016, one added once in 2018.
    row("CZ", "1999-09-28", "");
    row("CZ", "2000-09-28", "Czech Statehood Day");
    row("CZ", "2015-04-03", "");
    row("CZ", "2016-03-25", "Good Friday");
    row("PL", "2010-01-06", "");
    row("PL", "2011-01-06", "Epiphany");
    row("PL", "2018-11-12", "Hundredth year of independence");
    row("PL", "2019-11-12", "");
    // Italy: days taken off in 1977 and given back in 1986 and 2001, St Francis from 2026, two days once.
    row("IT", "1985-01-06", "");
    row("IT", "1986-01-06", "Epiphany");
    row("IT", "1986-06-02", "Republic Day");
    row("IT", "2000-06-02", "");
    row("IT", "2001-06-02", "Republic Day");
    row("IT", "2011-03-17", "150th anniversary of the unification of Italy");
    row("IT", "2012-03-17", "");
    row("IT", "2025-10-04", "");
    row("IT", "2027-10-04", "St Francis of Assisi's Day");
    // Portugal: four days suspended from 2013 to 2015; the islands' days from their decrees.
    row("PT", "2012-06-07", "Corpus Christi");
    row("PT", "2013-05-30", "");
    row("PT", "2015-12-01", "");
    row("PT", "2016-05-26", "Corpus Christi");
    row("PT", "2016-12-01", "Restoration of Independence");
    row("PT-20", "1980-05-26", "");
    row("PT-20", "1981-06-08", "Azores Day");
    row("PT-30", "1979-07-01", "");
    row("PT-30", "1980-07-01", "Madeira Day");
    row("PT-30", "2001-12-26", "");
    row("PT-30", "2002-12-26", "First Octave of Christmas");
    row("PT", "2002-12-26", "");
    // France: 8 May from 1982, Whit Monday through the solidarity day's years; Alsace-Moselle's two days.
    row("FR", "1982-05-08", "Victory in Europe Day");
    row("FR", "2006-06-05", "Whit Monday");
    row("FR", "2021-04-02", "");
    row("FR-57", "2021-04-02", "Good Friday");
    row("FR-68", "2020-12-26", "St Stephen's Day");
    row("FR", "2020-12-26", "");
    // Switzerland: 1 August from 1994; cantons' days that hang on another day's weekday or on Easter.
    row("CH", "1994-08-01", "Swiss National Day");
    row("CH", "1994-04-01", "");
    row("CH-VS", "2021-04-02", "");
    row("CH-GL", "2015-04-02", "");
    row("CH-GL", "2015-04-09", "Näfels Pilgrimage");
    row("CH-GL", "2023-04-13", "Näfels Pilgrimage");
    row("CH-NE", "2017-01-02", "Day after New Year's Day");
    row("CH-NE", "2018-01-02", "");
    row("CH-NE", "2022-12-26", "St Stephen's Day");
    row("CH-NE", "2023-12-26", "");
    row("CH-AR", "2017-12-26", "");
    row("CH-AR", "2018-12-26", "St Stephen's Day");
    row("CH-VD", "2023-09-18", "Federal Fast Monday");
    row("CH-GE", "2024-09-05", "Genevan Fast");
    // Spain: national days from 1990; the communities' days only for the years whose lists were read.
    row("ES", "1990-10-12", "National Day of Spain");
    row("ES", "2026-04-02", "");
    row("ES-MD", "2010-05-03", "");
    row("ES-MD", "2011-05-02", "Community of Madrid Day");
    row("ES-AN", "2012-01-02", "Monday after New Year's Day");
    row("ES-CB", "2012-07-25", "");
    row("ES-CB", "2013-07-25", "St James's Day");
    row("ES-MD", "2013-03-18", "St Joseph's Day");
    row("ES-MD", "2015-06-04", "Corpus Christi");
    row("ES-GA", "2015-07-25", "");
    row("ES-AN", "2016-02-29", "Andalusia Day");
    row("ES-CL", "2017-04-24", "Castile and León Day");
    row("ES-AR", "2017-04-24", "");
    row("ES-GA", "2018-05-17", "");
    row("ES-AN", "2019-01-07", "Monday after Epiphany");
    row("ES-MC", "2019-03-19", "");
    row("ES-MC", "2020-03-19", "St Joseph's Day");
    row("ES-CM", "2020-05-31", "");
    row("ES-MD", "2021-05-03", "Community of Madrid Day");
    row("ES-CN", "2021-08-16", "Monday after Assumption Day");
    row("ES-AN", "2021-03-01", "Andalusia Day");
    row("ES-MD", "2022-05-02", "Community of Madrid Day");
    row("ES-AN", "2022-05-02", "Monday after Labour Day");
    row("ES-PV", "2022-12-26", "");
    row("ES-CN", "2022-12-26", "Monday after Christmas Day");
    row("ES-RI", "2022-06-09", "");
    row("ES-RI", "2023-06-09", "La Rioja Day");
    row("ES-MD", "2023-03-20", "Monday after St Joseph's Day");
    row("ES-AN", "2023-01-02", "Monday after New Year's Day");
    row("ES-CE", "2023-06-13", "");
    row("ES-CE", "2024-06-13", "St Anthony's Day");
    row("ES-EX", "2024-02-13", "Shrove Tuesday");
    row("ES-AN", "2024-12-09", "Monday after the Immaculate Conception");
    row("ES-ML", "2024-12-09", "");
    row("ES-ML", "2025-06-06", "Eid al-Adha");
    row("ES-MD", "2026-04-02", "Maundy Thursday");
    row("ES-IB", "2025-04-21", "");
    row("ES-IB", "2026-04-06", "Easter Monday");
    row("ES-AN", "2025-10-13", "Monday after the National Day of Spain");
    row("ES-GA", "2025-05-17", "Galician Literature Day");
    row("ES-GA", "2026-05-17", "");
    row("ES-CT", "2026-04-02", "");
    row("ES-CT", "2026-12-26", "St Stephen's Day");
    row("ES-AN", "2026-11-02", "Monday after All Saints' Day");
    row("ES-CE", "2026-05-27", "Eid al-Adha");
    row("ES-AN", "2027-01-01", "");
    // Ireland: St Brigid's Day from 2023, on the first Monday of February or
    // on 1 February when a Friday; no substitute days since the Act of 1997.
    row("IE", "2022-02-07", "");
    row("IE", "2023-02-06", "St Brigid's Day");
    row("IE", "2030-02-01", "St Brigid's Day");
    row("IE", "2030-02-04", "");
    row("IE", "2022-03-18", "Day of Remembrance and Recognition");
    row("IE", "2021-12-27", "");
    // The Netherlands: the monarch's day, kept on the Saturday before a Sunday.
    row("NL", "2006-04-29", "Queen's Day");
    row("NL", "2006-04-30", "");
    row("NL", "2013-04-30", "Queen's Day");
    row("NL", "2014-04-26", "King's Day");
    row("NL", "2014-04-30", "");
    row("NL", "2015-04-27", "King's Day");
    row("NL", "2021-04-02", "");
    // Belgium: a holiday on a Sunday has no fixed day in its place.
    row("BE", "2018-07-21", "National Day");
    row("BE", "2018-07-23", "");
    row("BE", "2021-11-11", "Armistice Day");
    row("BE", "2019-12-26", "");
    // Luxembourg: Europe Day from 2019; in 2024 on Ascension Day.
    row("LU", "2018-05-09", "");
    row("LU", "2019-05-09", "Europe Day");
    row("LU", "2024-05-09", "Europe Day, Ascension Day");
    // Canada: Canada Day on 2 July when 1 July is a Sunday, on a Saturday
    // where it falls; Victoria Day the Monday before 25 May, never on it.
    row("CA", "2018-07-01", "");
    row("CA", "2018-07-02", "Canada Day");
    row("CA", "2017-07-03", "");
    row("CA", "2020-05-18", "Victoria Day");
    row("CA", "2020-05-25", "");
    row("CA", "2021-05-24", "Victoria Day");
    row("CA", "2020-09-30", "");
    row("CA", "2021-09-30", "National Day for Truth and Reconciliation");
    // Brazil: Carnival an observance only; Black Consciousness Day from 2024.
    row("BR", "2020-02-25", "");
    row("BR", "2020-04-10", "Good Friday");
    row("BR", "2023-11-20", "");
    row("BR", "2024-11-20", "Black Consciousness Day");
    // Greece: the days of the Orthodox Easter; Labour Day moved in single years.
    row("GR", "2021-03-15", "Clean Monday");
    row("GR", "2021-04-30", "Good Friday");
    row("GR", "2021-05-03", "Easter Monday");
    row("GR", "2021-05-01", "Holy Saturday");
    row("GR", "2021-05-04", "Labour Day");
    row("GR", "2021-06-21", "Whit Monday");
    row("GR", "2023-05-01", "Labour Day");
    // Russia: a weekend day on a holiday moves to the next working day, but
    // not from the New Year holidays, and not where a resolution moved it
    // elsewhere (23 February 2025 to 8 May); the table ends with 2026.
    row("RU", "2020-02-24", "Defender of the Fatherland Day (substitute day)");
    row("RU", "2025-02-24", "");
    row("RU", "2025-05-08", "Day off moved by decree");
    row("RU", "2022-01-03", "New Year holidays");
    row("RU", "2022-01-10", "");
    row("RU", "2020-04-15", "Non-working day by presidential decree");
    row("RU", "2026-12-31", "Day off moved by decree");
    row("RU", "2027-01-01", "");
}

// Each rule that changed, at the first and last year of each of its forms.
void TestHolidays::ruleEdges()
{
    QFETCH(QString, region);
    QFETCH(QString, date);
    QFETCH(QString, names);
    const HolidayRules *rules = engine::holidayRulesOf(region.left(2).toStdString());
    QVERIFY(rules != nullptr);
    const int year = date.left(4).toInt();
    QStringList found;
    for (const QString &line : listed(*rules, region, year, year)) {
        if (line.startsWith(date) && !line.endsWith(QStringLiteral("(observance)")))
            found << line.mid(11);
    }
    QCOMPARE(found.join(QStringLiteral(", ")), names);
}

void TestHolidays::knownYears_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("firstYear");

    QTest::newRow("Germany") << QStringLiteral("DE") << 1954;
    QTest::newRow("Saarland") << QStringLiteral("DE-SL") << 1957;
    QTest::newRow("Bavaria") << QStringLiteral("DE-BY") << 1981;
    QTest::newRow("Saxony") << QStringLiteral("DE-SN") << 1991;
    QTest::newRow("United States") << QStringLiteral("US") << 1971;
    QTest::newRow("Scotland") << QStringLiteral("GB-SCT") << 1978;
    QTest::newRow("Vienna") << QStringLiteral("AT-9") << 1967;
    QTest::newRow("Czechia") << QStringLiteral("CZ") << 1993;
    QTest::newRow("Poland") << QStringLiteral("PL") << 1990;
    QTest::newRow("Italy") << QStringLiteral("IT") << 1978;
    QTest::newRow("Azores") << QStringLiteral("PT-20") << 1977;
    QTest::newRow("Moselle") << QStringLiteral("FR-57") << 1982;
    QTest::newRow("Geneva") << QStringLiteral("CH-GE") << 1994;
    QTest::newRow("Glarus") << QStringLiteral("CH-GL") << 2013;
    QTest::newRow("Spain") << QStringLiteral("ES") << 1990;
    QTest::newRow("Catalonia") << QStringLiteral("ES-CT") << 2011;
    QTest::newRow("Ireland") << QStringLiteral("IE") << 1998;
    QTest::newRow("Netherlands") << QStringLiteral("NL") << 1990;
    QTest::newRow("Belgium") << QStringLiteral("BE") << 1975;
    QTest::newRow("Luxembourg") << QStringLiteral("LU") << 1977;
    QTest::newRow("Canada") << QStringLiteral("CA") << 1983;
    QTest::newRow("Brazil") << QStringLiteral("BR") << 2003;
    QTest::newRow("Greece") << QStringLiteral("GR") << 2014;
    QTest::newRow("Russia") << QStringLiteral("RU") << 2013;
}

// Before the first year a region's table knows, nothing; from it, its days.
void TestHolidays::knownYears()
{
    QFETCH(QString, region);
    QFETCH(int, firstYear);
    const HolidayRules *rules = engine::holidayRulesOf(region.left(2).toStdString());
    QCOMPARE(engine::knownYears(*rules, *rules->region(region.toStdString())).first, firstYear);
    QCOMPARE(listed(*rules, region, firstYear - 1, firstYear - 1), QStringList());
    QVERIFY(listed(*rules, region, firstYear, firstYear).size() >= 8);
}

void TestHolidays::places_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("place");   // found by findHolidayPlace, "" for none
    QTest::addColumn<QString>("country"); // taken as a locale's name

    QTest::newRow("region in any case") << QStringLiteral("de-by") << QStringLiteral("DE-BY") << QString();
    QTest::newRow("country") << QStringLiteral("us") << QStringLiteral("US") << QString();
    QTest::newRow("unknown region") << QStringLiteral("DE-XX") << QString() << QString();
    QTest::newRow("unknown country") << QStringLiteral("XX") << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("POSIX locale") << QStringLiteral("de_DE.UTF-8") << QString() << QStringLiteral("DE");
    QTest::newRow("modifier") << QStringLiteral("de_AT@euro") << QString() << QStringLiteral("AT");
    QTest::newRow("BCP 47") << QStringLiteral("en-GB") << QString() << QStringLiteral("GB");
    QTest::newRow("script before the territory") << QStringLiteral("sr_Latn_CZ") << QString() << QStringLiteral("CZ");
    QTest::newRow("C locale") << QStringLiteral("C") << QString() << QString();
    QTest::newRow("no territory") << QStringLiteral("de") << QStringLiteral("DE") << QString();
    QTest::newRow("country without a table") << QStringLiteral("ja_JP.UTF-8") << QString() << QString();
}

void TestHolidays::places()
{
    QFETCH(QString, asked);
    QFETCH(QString, place);
    QFETCH(QString, country);
    const engine::HolidayPlace found = engine::findHolidayPlace(asked.toStdString());
    QCOMPARE(found ? QString::fromStdString(found.region->code) : QString(), place);
    QCOMPARE(QString::fromStdString(engine::holidayCountryOfLocale(asked.toStdString())), country);
}

QTEST_APPLESS_MAIN(TestHolidays)
#include "tst_holidays.moc"

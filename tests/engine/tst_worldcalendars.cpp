// The world's calendars at their hard days: each new year across leap
// years, the Hebrew leap Adar, the Chinese leap months ICU 72 misses and the
// month it starts a day early, Nowruz 2025 and 2058, the ends of the Umm
// al-Qura years, the first day of each calendar's epoch and the day before
// it; the names of months and years; and dates a calendar has not got.
// Every day of 1900-2100 is compared with independent reckonings by
// worldoracle.py.
#include "engine/worldcalendars.h"

#include <QTest>

#include <unicode/ucal.h>

#include <optional>

using engine::WorldCalendar;
using engine::WorldDate;

namespace {

WorldCalendar named(const QString &key)
{
    const std::optional<WorldCalendar> calendar = engine::worldCalendarNamed(key.toStdString());
    if (!calendar)
        qFatal("no calendar named %s", qPrintable(key));
    return *calendar;
}

engine::Jdn jdnOf(const QString &iso)
{
    return engine::jdnOfGregorian({iso.section(QLatin1Char('-'), 0, 0).toInt(),
                                   iso.section(QLatin1Char('-'), 1, 1).toInt(),
                                   iso.section(QLatin1Char('-'), 2, 2).toInt()});
}

// "5784-13-01", "04-06L-01 (1987)", "6-05-01 era 236", "1299-12-29 tabular", "none".
QString shown(const std::optional<WorldDate> &d)
{
    if (!d)
        return QStringLiteral("none");
    QString text = QStringLiteral("%1-%2%3-%4")
                       .arg(d->year, 2, 10, QLatin1Char('0'))
                       .arg(d->month, 2, 10, QLatin1Char('0'))
                       .arg(d->leapMonth ? QStringLiteral("L") : QString())
                       .arg(d->day, 2, 10, QLatin1Char('0'));
    if (d->era != 0)
        text += QStringLiteral(" (%1)").arg(d->era);
    if (d->tabular)
        text += QStringLiteral(" tabular");
    return text;
}

} // namespace

class TestWorldCalendars : public QObject {
    Q_OBJECT
private slots:
    void hardDays_data();
    void hardDays();
    void names_data();
    void names();
    void consecutiveDays_data();
    void consecutiveDays();
    void ummAlQuraAsIcuReckonsIt();
    void notDates_data();
    void notDates();
    void keys();
};

void TestWorldCalendars::hardDays_data()
{
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("gregorian");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *calendar, const char *day, const char *expected) {
        QTest::addRow("%s %s", calendar, day)
            << QString::fromLatin1(calendar) << QString::fromLatin1(day) << QString::fromLatin1(expected);
    };
    // Rosh Hashanah of a leap year and of the next; Adar I, Adar II and the
    // common year's Adar; Passover; and 5807, which ICU starts a day late
    // after giving 5806 a 30th of Heshvan.
    row("hebrew", "2023-09-16", "5784-07-01");
    row("hebrew", "2024-02-10", "5784-12-01");
    row("hebrew", "2024-03-11", "5784-13-01");
    row("hebrew", "2023-02-22", "5783-12-01");
    row("hebrew", "2024-04-23", "5784-01-15");
    row("hebrew", "2024-10-03", "5785-07-01");
    row("hebrew", "2045-11-10", "5806-09-01");
    row("hebrew", "2046-10-01", "5807-07-01");
    row("hebrew", "0000-01-01", "3760-11-08");
    // The tabular calendar from Friday 16 July 622 (Julian), and nothing before.
    row("islamic-civil", "0622-07-19", "01-01-01");
    row("islamic-civil", "0622-07-18", "none");
    row("islamic-civil", "2024-03-11", "1445-09-01");
    // Umm al-Qura: Ramadan 1445, and the ends of the years it has.
    row("islamic-umalqura", "2024-03-11", "1445-09-01");
    row("islamic-umalqura", "1882-11-11", "1299-12-29 tabular");
    row("islamic-umalqura", "1882-11-12", "1300-01-01");
    row("islamic-umalqura", "2174-11-25", "1600-12-30");
    row("islamic-umalqura", "2174-11-26", "1601-01-01 tabular");
    // Nowruz 2025 after the leap year 1403, and 2058 (on 21 March, not 20).
    row("persian", "2025-03-20", "1403-12-30");
    row("persian", "2025-03-21", "1404-01-01");
    row("persian", "2058-03-20", "1436-12-30");
    row("persian", "2058-03-21", "1437-01-01");
    row("persian", "0622-03-21", "01-01-01");
    row("persian", "0622-03-20", "none");
    // 1 Chaitra on 22 March, on 21 March in a Gregorian leap year.
    row("indian", "2023-03-22", "1945-01-01");
    row("indian", "2024-03-20", "1945-12-30");
    row("indian", "2024-03-21", "1946-01-01");
    row("indian", "0079-03-22", "01-01-01");
    row("indian", "0079-03-21", "none");
    // The sixth epagomenal day of a Coptic leap year, then 1 Tout.
    row("coptic", "2023-09-11", "1739-13-06");
    row("coptic", "2023-09-12", "1740-01-01");
    row("coptic", "2024-09-11", "1741-01-01");
    row("coptic", "0284-08-29", "01-01-01");
    row("coptic", "0284-08-28", "none");
    row("ethiopic", "2023-09-11", "2015-13-06");
    row("ethiopic", "2024-09-11", "2017-01-01");
    row("ethiopic", "0008-08-27", "01-01-01");
    row("ethiopic", "0008-08-26", "none");
    // The leap second month of 1917 and the leap sixth month of 1987, which
    // ICU 72 has not got; the tenth month of 2018 from 8 November, not 7;
    // New Year 2024; and where the table ends, ICU's reckoning on either side.
    row("chinese", "1917-03-22", "54-02-29 (1917)");
    row("chinese", "1917-03-23", "54-02L-01 (1917)");
    row("chinese", "1917-04-21", "54-03-01 (1917)");
    row("chinese", "1987-07-25", "04-06-30 (1987)");
    row("chinese", "1987-07-26", "04-06L-01 (1987)");
    row("chinese", "1987-08-24", "04-07-01 (1987)");
    row("chinese", "2018-11-07", "35-09-30 (2018)");
    row("chinese", "2018-11-08", "35-10-01 (2018)");
    row("chinese", "2024-02-09", "40-12-30 (2023)");
    row("chinese", "2024-02-10", "41-01-01 (2024)");
    row("chinese", "1900-01-30", "36-12-30 (1899)");
    row("chinese", "1900-01-31", "37-01-01 (1900)");
    row("chinese", "2101-01-28", "57-12-29 (2100)");
    row("chinese", "2101-01-29", "58-01-01 (2101)");
    row("buddhist", "2024-03-11", "2567-03-11");
    row("buddhist", "0000-01-01", "543-01-01");
    // Reiwa from 1 May 2019; nothing before the first era (Taika, 645).
    row("japanese", "2019-04-30", "31-04-30 (235)");
    row("japanese", "2019-05-01", "01-05-01 (236)");
    row("japanese", "0644-12-31", "none");
    row("minguo", "1912-01-01", "01-01-01");
    row("minguo", "1911-12-31", "none");
    row("minguo", "2024-03-11", "113-03-11");
}

void TestWorldCalendars::hardDays()
{
    QFETCH(QString, calendar);
    QFETCH(QString, gregorian);
    QFETCH(QString, expected);
    const WorldCalendar world = named(calendar);
    const engine::Jdn jdn = jdnOf(gregorian);
    const std::optional<WorldDate> date = engine::worldDateOf(world, jdn);
    QCOMPARE(shown(date), expected);
    // And back to the same day.
    if (date)
        QCOMPARE(engine::jdnOfWorld(world, *date), std::optional<engine::Jdn>(jdn));
}

void TestWorldCalendars::names_data()
{
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("gregorian");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("months");
    const auto row = [](const char *calendar, const char *day, const char *language, const char *month,
                        const char *year, int months) {
        QTest::addRow("%s %s %s", calendar, day, language)
            << QString::fromLatin1(calendar) << QString::fromLatin1(day) << QString::fromLatin1(language)
            << QString::fromUtf8(month) << QString::fromUtf8(year) << months;
    };
    row("hebrew", "2024-03-11", "en", "Adar II", "", 13);
    row("hebrew", "2024-02-10", "en", "Adar I", "", 13);
    row("hebrew", "2023-02-22", "en", "Adar", "", 12);
    row("hebrew", "2024-04-23", "fr", "nissan", "", 13);
    row("hebrew", "2023-09-16", "de", "Tischri", "", 13);
    row("islamic-umalqura", "2024-03-11", "en", "Ramadan", "", 12);
    row("islamic-civil", "2024-03-11", "es", "ramadán", "", 12);
    row("persian", "2025-03-21", "it", "Farvardin", "", 12);
    row("indian", "2024-03-21", "pt", "Chaitra", "", 12);
    row("coptic", "2023-09-11", "en", "Nasie", "", 13);
    row("ethiopic", "2024-09-11", "en", "Meskerem", "", 13);
    row("chinese", "1987-07-26", "en", "Sixth Month", "ding-mao", 13);
    row("chinese", "2018-11-08", "de", "M10", "wu-xu", 12);
    row("buddhist", "2024-03-11", "de", "März", "BE", 12);
    row("japanese", "2019-05-01", "en", "May", "Reiwa", 12);
    row("minguo", "2024-03-11", "fr", "mars", "RdC", 12);
    // A language the program does not speak: English.
    row("hebrew", "2024-03-11", "xx", "Adar II", "", 13);
}

void TestWorldCalendars::names()
{
    QFETCH(QString, calendar);
    QFETCH(QString, gregorian);
    QFETCH(QString, language);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, months);
    const WorldCalendar world = named(calendar);
    const std::optional<WorldDate> date = engine::worldDateOf(world, jdnOf(gregorian));
    QVERIFY(date);
    QCOMPARE(QString::fromStdString(engine::worldMonthName(world, *date, language.toStdString())), month);
    QCOMPARE(QString::fromStdString(engine::worldYearName(world, *date, language.toStdString())), year);
    QCOMPARE(engine::worldMonthsInYear(world, *date), months);
}

// Day after day, as a month's grid takes them, the dates are those of each
// day alone: across month ends of 29 and 30 days, the Coptic and Ethiopian
// epagomenal days, Chinese leap months, the Hebrew Adar II, the ends of the
// Umm al-Qura years and of the Chinese table, and a calendar's epoch.
void TestWorldCalendars::consecutiveDays_data()
{
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("days");
    const auto row = [](const char *calendar, const char *from, int days) {
        QTest::addRow("%s from %s", calendar, from)
            << QString::fromLatin1(calendar) << QString::fromLatin1(from) << days;
    };
    for (const WorldCalendar calendar : engine::worldCalendars)
        row(engine::worldKey(calendar).data(), "2023-01-01", 800);
    row("coptic", "0284-08-01", 60);
    row("islamic-umalqura", "1882-10-01", 100);
    row("islamic-umalqura", "2174-10-01", 100);
    row("chinese", "1987-06-01", 120);
    row("chinese", "2100-12-01", 120);
    row("minguo", "1911-12-01", 60);
}

void TestWorldCalendars::consecutiveDays()
{
    QFETCH(QString, calendar);
    QFETCH(QString, from);
    QFETCH(int, days);
    const WorldCalendar world = named(calendar);
    engine::WorldDays stepped(world);
    for (engine::Jdn jdn = jdnOf(from); jdn < jdnOf(from) + days; ++jdn)
        QCOMPARE(shown(stepped.at(jdn)), shown(engine::worldDateOf(world, jdn)));
}

// The Umm al-Qura dates come from the starts of the months, not from ICU's
// reckoning from the day, which takes a hundred times as long: the two give
// the same date on every day of the years 1299 to 1601 (1881 to 2176).
void TestWorldCalendars::ummAlQuraAsIcuReckonsIt()
{
    UErrorCode status = U_ZERO_ERROR;
    UCalendar *icu = ucal_open(u"UTC", 3, "en@calendar=islamic-umalqura", UCAL_DEFAULT, &status);
    QVERIFY(U_SUCCESS(status));
    int differing = 0;
    for (engine::Jdn jdn = jdnOf(QStringLiteral("1881-11-22")); jdn <= jdnOf(QStringLiteral("2176-11-01")); ++jdn) {
        ucal_setMillis(icu, (jdn - 2440588) * 86400000.0 + 43200000.0, &status);
        const QString expected = QStringLiteral("%1-%2-%3")
                                     .arg(ucal_get(icu, UCAL_EXTENDED_YEAR, &status), 2, 10, QLatin1Char('0'))
                                     .arg(ucal_get(icu, UCAL_MONTH, &status) + 1, 2, 10, QLatin1Char('0'))
                                     .arg(ucal_get(icu, UCAL_DATE, &status), 2, 10, QLatin1Char('0'));
        const QString got =
            shown(engine::worldDateOf(WorldCalendar::IslamicUmmAlQura, jdn)).section(QLatin1Char(' '), 0, 0);
        if (got != expected && ++differing <= 5)
            qWarning("%s: %s, ICU %s", qPrintable(QString::number(jdn)), qPrintable(got), qPrintable(expected));
    }
    ucal_close(icu);
    QVERIFY(U_SUCCESS(status));
    QCOMPARE(differing, 0);
}

void TestWorldCalendars::notDates_data()
{
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("leapMonth");
    QTest::addColumn<int>("era");
    const auto row = [](const char *name, const char *calendar, int year, int month, int day, bool leap, int era) {
        QTest::newRow(name) << QString::fromLatin1(calendar) << year << month << day << leap << era;
    };
    // 5784 is a deficient leap year (383 days), 5786 a regular common one.
    row("Adar II of a common year", "hebrew", 5783, 13, 1, false, 0);
    row("30 Heshvan of a regular year", "hebrew", 5786, 8, 30, false, 0);
    row("30 Kislev of a deficient year", "hebrew", 5784, 9, 30, false, 0);
    row("30 Adar of a common year", "hebrew", 5783, 12, 30, false, 0);
    row("Hebrew year 0", "hebrew", 0, 7, 1, false, 0);
    row("30 Esfand of a common year", "persian", 1404, 12, 30, false, 0);
    row("month 13", "persian", 1404, 13, 1, false, 0);
    row("Islamic year 0", "islamic-civil", 0, 12, 1, false, 0);
    row("7th epagomenal day", "coptic", 1739, 13, 7, false, 0);
    row("a leap month 1988 has not got", "chinese", 5, 6, 1, true, 1988);
    row("leap sixth month of 1987 at its 30th", "chinese", 4, 6, 30, true, 1987);
    row("the leap month of a year outside the table", "chinese", 1, 6, 1, true, 2200);
    row("29 February 2023", "buddhist", 2566, 2, 29, false, 0);
    row("Minguo year 0", "minguo", 0, 1, 1, false, 0);
    row("Reiwa's 30 April 2019", "japanese", 1, 4, 30, false, 236);
}

void TestWorldCalendars::notDates()
{
    QFETCH(QString, calendar);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, leapMonth);
    QFETCH(int, era);
    QCOMPARE(engine::jdnOfWorld(named(calendar), {year, month, day, leapMonth, era}), std::nullopt);
}

// The names scripts know the calendars by.
void TestWorldCalendars::keys()
{
    for (const WorldCalendar calendar : engine::worldCalendars)
        QCOMPARE(engine::worldCalendarNamed(engine::worldKey(calendar)), std::optional<WorldCalendar>(calendar));
    QCOMPARE(engine::worldCalendarNamed("islamic"), std::nullopt);
}

QTEST_APPLESS_MAIN(TestWorldCalendars)
#include "tst_worldcalendars.moc"

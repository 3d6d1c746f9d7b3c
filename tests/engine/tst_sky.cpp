// The moon's phases and the seasons: ΔT as published, the events of every
// year 0-9999 in their order and spacing, and the local day and minute an
// instant falls on in a zone (the instants themselves are checked against
// an ephemeris by tests/shell/skyephem.py, through the command line).
#include "engine/sky.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr engine::Jdn unixEpochDay = 2440588;

engine::UtSeconds startOf(engine::Jdn day)
{
    return (std::int64_t{day} - unixEpochDay) * 86400;
}

engine::Jdn gregorian(int year, int month, int day)
{
    return engine::jdnOfGregorian({year, month, day});
}

// Zones of a fixed offset, for the local days.
int berlinWinter(engine::UtSeconds)
{
    return 3600;
}
int newYorkWinter(engine::UtSeconds)
{
    return -5 * 3600;
}
int kolkata(engine::UtSeconds)
{
    return 5 * 3600 + 1800;
}
int utc(engine::UtSeconds)
{
    return 0;
}
constexpr std::array<engine::UtcOffsetAt, 4> zones{utc, berlinWinter, newYorkWinter, kolkata};

} // namespace

class TestSky : public QObject {
    Q_OBJECT
private slots:
    // The values the polynomials give at their own origins, and the long-term
    // parabola outside them.
    void deltaTAsPublished_data()
    {
        QTest::addColumn<double>("year");
        QTest::addColumn<double>("seconds");
        QTest::newRow("-1000, parabola") << -1000.0 << -20 + 32 * 28.2 * 28.2;
        QTest::newRow("0") << 0.0 << 10583.6;
        QTest::newRow("1000") << 1000.0 << 1574.2;
        QTest::newRow("1600") << 1600.0 << 120.0;
        QTest::newRow("1800") << 1800.0 << 13.72;
        QTest::newRow("1900") << 1900.0 << -2.79;
        QTest::newRow("1950") << 1950.0 << 29.07;
        QTest::newRow("1975") << 1975.0 << 45.45;
        QTest::newRow("2000") << 2000.0 << 63.86;
        QTest::newRow("2100") << 2100.0 << -20 + 32 * 2.8 * 2.8 - 0.5628 * 50;
        QTest::newRow("3000, parabola") << 3000.0 << -20 + 32 * 11.8 * 11.8;
        QTest::newRow("9999, parabola") << 9999.0 << -20 + 32 * 81.79 * 81.79;
    }
    void deltaTAsPublished()
    {
        QFETCH(double, year);
        QFETCH(double, seconds);
        QVERIFY2(std::abs(engine::deltaT(year) - seconds) < 0.01, qPrintable(QString::number(engine::deltaT(year))));
    }

    // The published pieces meet within a fraction of a second: a wrong
    // coefficient shows as a jump where its piece begins or ends.
    void deltaTHasNoJumps()
    {
        for (const double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0,
                                  2005.0, 2050.0, 2150.0}) {
            const double jump = engine::deltaT(year) - engine::deltaT(year - 1e-9);
            QVERIFY2(std::abs(jump) < 0.3, qPrintable(QStringLiteral("%1: %2 s").arg(year).arg(jump)));
        }
    }

    // Every year 0-9999: the phases in their cycle, new moon to last quarter,
    // 6 to 9 days apart; the four seasons in their order, one each, 88 to 95
    // days apart; every event once, across the switches between tables
    // (1000 and 3000) as much as elsewhere.
    void everyYearInOrder()
    {
        constexpr std::int64_t day = 86400;
        std::optional<engine::SkyInstant> lastPhase;
        std::optional<engine::SkyInstant> lastSeason;
        for (int year = 0; year <= 9999; ++year) {
            const std::vector<engine::SkyInstant> events = engine::skyInstants(
                startOf(gregorian(year, 1, 1)), startOf(gregorian(year + 1, 1, 1)), engine::SkyKinds::Both);
            int seasons = 0;
            for (const engine::SkyInstant &e : events) {
                std::optional<engine::SkyInstant> &last = engine::isMoonPhase(e.event) ? lastPhase : lastSeason;
                const auto kind = static_cast<int>(e.event);
                if (last) {
                    const std::int64_t gap = e.at - last->at;
                    const auto lastKind = static_cast<int>(last->event);
                    const bool ok = engine::isMoonPhase(e.event)
                                        ? kind == (lastKind + 1) % 4 && gap > 6 * day && gap < 9 * day
                                        : kind == (lastKind - 3) % 4 + 4 && gap > 88 * day && gap < 95 * day;
                    if (!ok)
                        QFAIL(qPrintable(QStringLiteral("%1: event %2 %3 s after event %4")
                                             .arg(year)
                                             .arg(kind)
                                             .arg(gap)
                                             .arg(lastKind)));
                }
                last = e;
                seasons += engine::isMoonPhase(e.event) ? 0 : 1;
            }
            if (seasons != 4)
                QFAIL(qPrintable(QStringLiteral("%1: %2 seasons").arg(year).arg(seasons)));
        }
    }

    // An instant on its local day and minute: the full moon of 2025-12-04
    // at 23:14 UT is on the 5th east of Greenwich and on the 4th west of
    // it; the instant is rounded to the nearest minute first.
    void localDayAndMinute_data()
    {
        QTest::addColumn<int>("zone"); // in zones
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("offset");
        QTest::newRow("UT") << 0 << 4 << 23 * 60 + 14 << 0;
        QTest::newRow("Berlin") << 1 << 5 << 14 << 3600;
        QTest::newRow("New York") << 2 << 4 << 18 * 60 + 14 << -18000;
        QTest::newRow("Kolkata") << 3 << 5 << 4 * 60 + 44 << 19800;
    }
    void localDayAndMinute()
    {
        QFETCH(int, zone);
        QFETCH(int, day);
        QFETCH(int, minute);
        QFETCH(int, offset);
        const engine::UtcOffsetAt offsetAt = zones[static_cast<std::size_t>(zone)];
        const std::vector<engine::LocalSkyEvent> events = engine::localSkyEvents(
            gregorian(2025, 12, 1), gregorian(2025, 12, 31), engine::SkyKinds::MoonPhases, offsetAt);
        const auto full = std::find_if(events.begin(), events.end(), [](const engine::LocalSkyEvent &e) {
            return e.event == engine::SkyEvent::FullMoon;
        });
        QVERIFY(full != events.end());
        QCOMPARE(full->day, gregorian(2025, 12, day));
        QCOMPARE(full->minute, minute);
        QCOMPARE(full->utcOffset, offset);
        QVERIFY(!full->approximate);

        // The instant itself, to the second, rounds to that minute.
        const std::vector<engine::SkyInstant> instants = engine::skyInstants(
            startOf(gregorian(2025, 12, 4)), startOf(gregorian(2025, 12, 5)), engine::SkyKinds::MoonPhases);
        QCOMPARE(instants.size(), std::size_t{1});
        const std::int64_t local = instants[0].at + offset - startOf(full->day);
        QCOMPARE((local + 30) / 60, std::int64_t{minute});
    }

    // Only the days asked for: an event on the last day is in, one on the
    // day after is not, whichever zone moves it there.
    void onlyTheDaysAskedFor()
    {
        // The full moon of 2025-12-04 23:14 UT, alone on the days asked for.
        const engine::Jdn fourth = gregorian(2025, 12, 4);
        QCOMPARE(engine::localSkyEvents(fourth, fourth, engine::SkyKinds::Both, utc).size(), std::size_t{1});
        QCOMPARE(engine::localSkyEvents(fourth, fourth, engine::SkyKinds::Both, berlinWinter).size(), std::size_t{0});
        QCOMPARE(engine::localSkyEvents(fourth + 1, fourth + 1, engine::SkyKinds::Both, berlinWinter).size(),
                 std::size_t{1});
        QCOMPARE(engine::localSkyEvents(fourth, fourth, engine::SkyKinds::Seasons, utc).size(), std::size_t{0});
    }

    // Approximate outside 1800-2200, by the local year of the event.
    void approximateOutsideTheCertainYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("approximate");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1799") << 1799 << true;
        QTest::newRow("1800") << 1800 << false;
        QTest::newRow("2200") << 2200 << false;
        QTest::newRow("2201") << 2201 << true;
        QTest::newRow("9999") << 9999 << true;
    }
    void approximateOutsideTheCertainYears()
    {
        QFETCH(int, year);
        QFETCH(bool, approximate);
        const std::vector<engine::LocalSkyEvent> events = engine::localSkyEvents(
            gregorian(year, 1, 1), gregorian(year, 12, 31), engine::SkyKinds::Both, berlinWinter);
        QVERIFY(events.size() >= 52);
        for (const engine::LocalSkyEvent &e : events)
            QCOMPARE(e.approximate, approximate);
    }

    // The system's zone as TZ names it, with its history, read anew when TZ
    // changes while the program runs.
    void systemZoneFollowsTz_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("offset");
        QTest::newRow("Berlin, winter") << QByteArray("Europe/Berlin") << 2026 << 1 << 3600;
        QTest::newRow("Berlin, summer") << QByteArray("Europe/Berlin") << 2026 << 7 << 7200;
        QTest::newRow("Berlin, 1945") << QByteArray("Europe/Berlin") << 1945 << 6 << 10800;
        QTest::newRow("New York, summer") << QByteArray("America/New_York") << 2026 << 7 << -14400;
        QTest::newRow("Auckland, January") << QByteArray("Pacific/Auckland") << 2026 << 1 << 46800;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 2026 << 1 << 19800;
        QTest::newRow("UTC") << QByteArray("UTC") << 2026 << 7 << 0;
    }
    void systemZoneFollowsTz()
    {
        QFETCH(QByteArray, tz);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, offset);
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", tz);
        const engine::Jdn day = gregorian(year, month, 15);
        const std::vector<engine::LocalSkyEvent> events =
            engine::localSkyEvents(day - 20, day + 20, engine::SkyKinds::MoonPhases);
        if (wasSet)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        QVERIFY(!events.empty());
        const auto middle = std::find_if(events.begin(), events.end(),
                                         [&](const engine::LocalSkyEvent &e) { return e.day >= day - 4; });
        QVERIFY(middle != events.end());
        QCOMPARE(middle->utcOffset, offset);
    }
};

QTEST_APPLESS_MAIN(TestSky)
#include "tst_sky.moc"

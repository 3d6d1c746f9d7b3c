// The engine over every month from year 0 to 9999 against <chrono> computing
// the same months' first weekday and length; and the same months' first cell
// and days under each calendar system (where the window's cells start, and
// which days they hold across a switch's gap). Then the public holidays of a
// year for a region. Then a year's moon phases, equinoxes and solstices.
#include "engine/calendar.h"
#include "engine/holidays.h"
#include "engine/reforms.h"
#include "engine/sky.h"
#include "engine/systems.h"

#include <benchmark/benchmark.h>

#include <chrono>

static void engineAllMonths(benchmark::State &state)
{
    for (auto _ : state) {
        int sum = 0;
        for (std::int16_t th = 0; th < 10; ++th)
            for (std::int16_t h = 0; h < 10; ++h)
                for (std::int16_t t = 0; t < 10; ++t)
                    for (std::int16_t u = 0; u < 10; ++u)
                        for (std::int16_t m = 0; m < 12; ++m) {
                            const engine::MonthLayout l = engine::layout({th, h, t, u, m});
                            sum += l.startCell + l.days;
                        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 120000);
}
BENCHMARK(engineAllMonths);

static void chronoAllMonths(benchmark::State &state)
{
    using namespace std::chrono;
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y <= 9999; ++y)
            for (unsigned m = 1; m <= 12; ++m) {
                const year_month ym{year{y}, month{m}};
                sum += static_cast<int>(weekday{sys_days{ym / 1}}.iso_encoding()) - 1
                       + static_cast<int>(unsigned{(ym / last).day()});
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 120000);
}
BENCHMARK(chronoAllMonths);

static void systemAllMonths(benchmark::State &state, const engine::CalendarSystem &calendar)
{
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y <= 9999; ++y)
            for (int m = 1; m <= 12; ++m) {
                const engine::CalendarSystem::MonthStart start = calendar.monthStart(y, m);
                sum += start.startCell + start.days.count();
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 120000);
}
BENCHMARK_CAPTURE(systemAllMonths, temporia, engine::CalendarSystem::temporia());
BENCHMARK_CAPTURE(systemAllMonths, gregorian, engine::CalendarSystem::gregorian());
BENCHMARK_CAPTURE(systemAllMonths, julian, engine::CalendarSystem::julian());
BENCHMARK_CAPTURE(systemAllMonths, 1582, *engine::CalendarSystem::switchedOn(engine::reform1582));

// The days off and observances of 2026 for a region, its country's table read
// before (it is read once, when first needed): what the window and the command
// line work out for each year they show. Bavaria has the most rules of
// Germany's regions; the United States and England have substitute days.
static void holidaysOfAYear(benchmark::State &state, const char *code)
{
    const engine::HolidayPlace place = engine::findHolidayPlace(code);
    if (!place) {
        state.SkipWithError("no such region");
        return;
    }
    const engine::CalendarSystem gregorian = engine::CalendarSystem::gregorian();
    const engine::Jdn first = gregorian.jdn({2026, 1, 1});
    const engine::Jdn last = gregorian.jdn({2026, 12, 31});
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::holidaysBetween(*place.rules, *place.region, first, last));
}
BENCHMARK_CAPTURE(holidaysOfAYear, DE_BY, "DE-BY");
BENCHMARK_CAPTURE(holidaysOfAYear, US, "US");
BENCHMARK_CAPTURE(holidaysOfAYear, GB_ENG, "GB-ENG");

// A year's moon phases, equinoxes and solstices (2026): as instants in UT,
// and on their local days in the system's zone (TZ), as the window and the
// command line find them.
static void skyOfAYear(benchmark::State &state)
{
    const engine::Jdn first = engine::jdnOfGregorian({2026, 1, 1});
    const engine::Jdn last = engine::jdnOfGregorian({2026, 12, 31});
    const bool local = state.range(0) != 0;
    constexpr engine::Jdn unixEpochDay = 2440588;
    for (auto _ : state) {
        if (local)
            benchmark::DoNotOptimize(engine::localSkyEvents(first, last, engine::SkyKinds::Both));
        else
            benchmark::DoNotOptimize(engine::skyInstants((std::int64_t{first} - unixEpochDay) * 86400,
                                                         (std::int64_t{last} + 1 - unixEpochDay) * 86400,
                                                         engine::SkyKinds::Both));
    }
}
BENCHMARK(skyOfAYear)->ArgName("local")->Arg(0)->Arg(1);

#include "worldcalendars.h"

#include <unicode/ucal.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, 11> keys{
    "hebrew",   "islamic-civil", "islamic-umalqura", "persian",  "indian", "coptic",
    "ethiopic", "chinese",       "buddhist",         "japanese", "minguo",
};

// ICU's name of each calendar, for its calendars and their names.
constexpr std::array<const char *, 11> icuTypes{
    "hebrew",   "islamic-civil", "islamic-umalqura", "persian",  "indian", "coptic",
    "ethiopic", "chinese",       "buddhist",         "japanese", "roc",
};

constexpr std::size_t indexOf(WorldCalendar calendar)
{
    return static_cast<std::size_t>(calendar);
}

// The Chinese calendar of the Chinese years 1900 to 2100, one entry a year:
// bits 0-12 the lengths of its months in order, a leap month in its place
// (set for 30 days, clear for 29), bits 13-16 the month a leap month follows
// (0 for a year without one), bits 17-21 the days from 21 January to the
// year's first day. Worked out from the true new moons and the sun's
// principal terms at Beijing (120 degrees east from 1929, Beijing's own time
// before), as Emacs's calendar-chinese-year reckons them; checked day by day
// against it and against python3-lunardate (tests/engine/worldoracle.py,
// which prints this table again). Two of lunardate's month starts differ by
// a day where the new moon is hours from midnight (1954-11-25 and
// 1956-12-02, at 20:30 and 16:12 Beijing time: lunardate has the day after)
// and three more within minutes of it (1906-04-23, 1933-07-23, 1978-09-03).
// ICU 72 is a day or a month off in 1906, 1917 (no leap second month from
// 23 March), 1922, 1954, 1955, 1987 (no leap sixth month from 26 July), 1999,
// 2012, 2018 (the tenth month from 7 November, not 8), 2027, 2030, 2057 and
// 2070.
constexpr int chineseFirstYear = 1900;
constexpr std::array<std::uint32_t, 201> chineseYears{
    0x1516d2, 0x3a0752, 0x240ea5, 0x10b64a, 0x34064b, 0x1c0a9b, 0x08955a, 0x2e056a, // 1900
    0x180b59, 0x025752, 0x280752, 0x12db25, 0x380b25, 0x200a4b, 0x0ab4ab, 0x3002ad, // 1908
    0x1a056b, 0x044b69, 0x2a0da9, 0x16fd92, 0x3c0e92, 0x240d25, 0x0eba4d, 0x340a56, // 1916
    0x1e02b6, 0x0695b5, 0x2e06d4, 0x180ea9, 0x045e92, 0x280e92, 0x12cd26, 0x36052b, // 1924
    0x200a57, 0x0ab2b6, 0x300b5a, 0x1c06d4, 0x066ec9, 0x2a0749, 0x14f693, 0x3a0a93, // 1932
    0x24052b, 0x0cca5b, 0x320aad, 0x1e056a, 0x089b55, 0x2e0ba4, 0x180b49, 0x025a93, // 1940
    0x280a95, 0x10f52d, 0x360536, 0x200aad, 0x0cb5aa, 0x3005b2, 0x1a0da5, 0x067d4a, // 1948
    0x2c0d4a, 0x150a95, 0x380a97, 0x240556, 0x0ecab5, 0x320ad5, 0x1e06d2, 0x088ea5, // 1956
    0x2e0ea5, 0x18064a, 0x006c97, 0x260a9b, 0x12f55a, 0x36056a, 0x200b69, 0x0cb752, // 1964
    0x320b52, 0x1a0b25, 0x04964b, 0x2a0a4b, 0x1514ab, 0x3802ad, 0x22056d, 0x0ecb69, // 1972
    0x340da9, 0x1e0d92, 0x089d25, 0x2e0d25, 0x195a4d, 0x3c0a56, 0x2602b6, 0x10c5b5, // 1980
    0x3606d5, 0x200ea9, 0x0cbe92, 0x320e92, 0x1c0d26, 0x046a56, 0x280a57, 0x1514d6, // 1988
    0x3a035a, 0x2206d5, 0x0eb6c9, 0x340749, 0x1e0693, 0x06952b, 0x2c052b, 0x160a5b, // 1996
    0x02555a, 0x26056a, 0x10fb55, 0x380ba4, 0x220b49, 0x0aba93, 0x300a95, 0x1a052d, // 2004
    0x048aad, 0x280ab5, 0x1535aa, 0x3a05d2, 0x240da5, 0x0edd4a, 0x340d4a, 0x1e0c95, // 2012
    0x08952e, 0x2c0556, 0x160ab5, 0x0255b2, 0x2806d2, 0x10cea5, 0x360725, 0x20064b, // 2020
    0x0aac97, 0x2e0cab, 0x1a055a, 0x046ad6, 0x2a0b69, 0x157752, 0x3a0b52, 0x240b25, // 2028
    0x0eda4b, 0x320a4b, 0x1c04ab, 0x06a55b, 0x2c05ad, 0x160b6a, 0x025b52, 0x280d92, // 2036
    0x12fd25, 0x360d25, 0x200a55, 0x0ab4ad, 0x3004b6, 0x1805b5, 0x046daa, 0x2a0ec9, // 2044
    0x171e92, 0x3a0e92, 0x240d26, 0x0eca56, 0x320a57, 0x1c0556, 0x0686d5, 0x2c0755, // 2052
    0x180749, 0x006e93, 0x260693, 0x10f52b, 0x36052b, 0x1e0a5b, 0x0ab55a, 0x30056a, // 2060
    0x1a0b65, 0x04974a, 0x2a0b4a, 0x151a95, 0x3a0a95, 0x22052d, 0x0ccaad, 0x320ab5, // 2068
    0x1e05aa, 0x068ba5, 0x2c0da5, 0x180d4a, 0x027c95, 0x260c96, 0x10f94e, 0x360556, // 2076
    0x200ab5, 0x0ab5b2, 0x3006d2, 0x1a0ea5, 0x068e4a, 0x28068b, 0x130c97, 0x3804ab, // 2084
    0x22055b, 0x0ccad6, 0x320b6a, 0x1e0752, 0x089725, 0x2c0b45, 0x160a8b, 0x00549b, // 2092
    0x2604ab,                                                                       // 2100
};
constexpr int chineseLastYear = chineseFirstYear + static_cast<int>(chineseYears.size()) - 1;

struct ChineseYear {
    Jdn newYear = 0;
    std::uint32_t lengths = 0; // bit n: month n (leap month in its place) has 30 days
    int leap = 0;              // the month a leap month follows, 0 for none
    int months = 12;

    [[nodiscard]] constexpr int monthLength(int n) const { return (lengths >> n & 1U) != 0 ? 30 : 29; }
    [[nodiscard]] constexpr int days() const
    {
        int sum = 0;
        for (int n = 0; n < months; ++n)
            sum += monthLength(n);
        return sum;
    }
};

constexpr ChineseYear chineseYear(int year)
{
    const std::uint32_t entry = chineseYears[static_cast<std::size_t>(year - chineseFirstYear)];
    const int leap = static_cast<int>(entry >> 13 & 15U);
    return {detail::firstOfMonth(year, 1, true) + 20 + static_cast<int>(entry >> 17), entry & 0x1fffU, leap,
            leap == 0 ? 12 : 13};
}

// Each year ends where the next begins.
static_assert([] {
    for (int year = chineseFirstYear; year < chineseLastYear; ++year) {
        if (chineseYear(year).newYear + chineseYear(year).days() != chineseYear(year + 1).newYear)
            return false;
    }
    return true;
}());

constexpr Jdn chineseTableStart = chineseYear(chineseFirstYear).newYear;
constexpr Jdn chineseTableEnd = chineseYear(chineseLastYear).newYear + chineseYear(chineseLastYear).days();

// 1 to 60: 1984 began a cycle (jia-zi).
constexpr int cycleYear(int gregorianYear)
{
    return ((gregorianYear - 4) % 60 + 60) % 60 + 1;
}

std::optional<WorldDate> chineseFromTable(Jdn jdn)
{
    // The days of January before the new year belong to the year before.
    int year = gregorianDateOf(jdn).year;
    if (year > chineseLastYear || jdn < chineseYear(year).newYear)
        --year;
    const ChineseYear y = chineseYear(year);
    int rest = jdn - y.newYear;
    int n = 0;
    while (rest >= y.monthLength(n))
        rest -= y.monthLength(n++);
    // Month n in order: past a leap month, one month less by number.
    const bool leapMonth = y.leap != 0 && n == y.leap;
    const int month = y.leap != 0 && n >= y.leap ? n : n + 1;
    return WorldDate{cycleYear(year), month, rest + 1, leapMonth, year, false};
}

std::optional<Jdn> chineseToTable(const WorldDate &date)
{
    const ChineseYear y = chineseYear(date.era);
    if (date.month < 1 || date.month > 12 || (date.leapMonth && date.month != y.leap))
        return std::nullopt;
    const int n = date.leapMonth || (y.leap != 0 && date.month > y.leap) ? date.month : date.month - 1;
    if (date.day < 1 || date.day > y.monthLength(n))
        return std::nullopt;
    Jdn jdn = y.newYear;
    for (int k = 0; k < n; ++k)
        jdn += y.monthLength(k);
    return jdn + date.day - 1;
}

// The calendars ICU keeps, opened on first use and kept: opening one costs
// far more than a conversion.
struct CalendarCloser {
    void operator()(UCalendar *calendar) const { ucal_close(calendar); }
};

UCalendar *icuCalendar(WorldCalendar calendar)
{
    static std::array<std::unique_ptr<UCalendar, CalendarCloser>, 11> open;
    std::unique_ptr<UCalendar, CalendarCloser> &kept = open[indexOf(calendar)];
    if (!kept) {
        const std::string locale = std::string("en@calendar=") + icuTypes[indexOf(calendar)];
        UErrorCode status = U_ZERO_ERROR;
        kept.reset(ucal_open(u"UTC", 3, locale.c_str(), UCAL_DEFAULT, &status));
        if (U_FAILURE(status))
            kept.reset();
    }
    return kept.get();
}

constexpr double msPerDay = 86400000.0;
constexpr Jdn unixEpoch = 2440588; // 1 January 1970

// Noon of the day, UTC: every calendar here names the whole of it.
double millisOf(Jdn jdn)
{
    return (jdn - unixEpoch) * msPerDay + msPerDay / 2;
}

Jdn jdnOfMillis(double millis)
{
    return static_cast<Jdn>(unixEpoch + std::floor(millis / msPerDay));
}

struct Fields {
    int era = 0;
    int year = 0;         // in the era
    int extendedYear = 0; // the calendar's year count, below 1 before its epoch
    int month = 0;        // ICU's, from 0
    bool leap = false;
    int day = 1;
};

std::optional<Fields> icuFields(WorldCalendar calendar, Jdn jdn)
{
    UCalendar *cal = icuCalendar(calendar);
    if (!cal)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    ucal_setMillis(cal, millisOf(jdn), &status);
    Fields f;
    f.era = ucal_get(cal, UCAL_ERA, &status);
    f.year = ucal_get(cal, UCAL_YEAR, &status);
    f.extendedYear = ucal_get(cal, UCAL_EXTENDED_YEAR, &status);
    f.month = ucal_get(cal, UCAL_MONTH, &status);
    f.leap = ucal_get(cal, UCAL_IS_LEAP_MONTH, &status) != 0;
    f.day = ucal_get(cal, UCAL_DATE, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return f;
}

// ICU's names of the Hebrew months run from Tishri (0) and have Adar I (5)
// for a leap year, Adar (6) for a common one, and Adar II last (13).
constexpr std::optional<int> icuMonthOfHebrew(int month, bool leapYear)
{
    if (month >= 1 && month <= 6)
        return month + 6;
    if (month >= 7 && month <= 11)
        return month - 7;
    if (month == 12)
        return leapYear ? 5 : 6;
    if (month == 13 && leapYear)
        return 6;
    return std::nullopt;
}

// The Hebrew calendar, as the calendrical literature reckons it (Reingold
// and Dershowitz, Calendrical Calculations): ICU 72 starts 53 years of
// 0-9999 a day late (5807 on 2 October 2046 instead of 1 October), each
// year before them a day long, as hebcal and python3-convertdate show.
// Months from Tishri, the year's first: 7 ... 13, then 1 ... 6.
constexpr Jdn hebrewEpoch = 347998; // 1 Tishri 1: 7 October 3761 BCE in the Julian calendar

// Days from the epoch to the year's molad of Tishri, put off a day where
// the molad's day would make the year's first day a Sunday, a Wednesday or a
// Friday.
constexpr std::int64_t hebrewElapsedDays(int year)
{
    const std::int64_t months = (235 * static_cast<std::int64_t>(year) - 234) / 19;
    const std::int64_t parts = 12084 + 13753 * months;
    const std::int64_t days = 29 * months + parts / 25920;
    return (3 * (days + 1)) % 7 < 3 ? days + 1 : days;
}

// 1 Tishri, with the postponements that keep every year 353-355 or 383-385 days long.
constexpr Jdn hebrewNewYear(int year)
{
    const std::int64_t before = hebrewElapsedDays(year - 1);
    const std::int64_t at = hebrewElapsedDays(year);
    const std::int64_t after = hebrewElapsedDays(year + 1);
    const int correction = after - at == 356 ? 2 : at - before == 382 ? 1 : 0;
    return static_cast<Jdn>(hebrewEpoch + at + correction);
}

constexpr int hebrewMonthLength(int year, int month)
{
    const int yearLength = hebrewNewYear(year + 1) - hebrewNewYear(year);
    switch (month) {
    case 2:
    case 4:
    case 6:
    case 10:
    case 13:
        return 29;
    case 12:
        return isHebrewLeapYear(year) ? 30 : 29;
    case 8: // Heshvan is long in a complete year
        return yearLength % 10 == 5 ? 30 : 29;
    case 9: // Kislev is short in a deficient one
        return yearLength % 10 == 3 ? 29 : 30;
    default:
        return 30;
    }
}

// The months of a year in their order, from Tishri.
constexpr int hebrewMonthAfter(int year, int month)
{
    if (month == 12)
        return isHebrewLeapYear(year) ? 13 : 1;
    return month == 13 ? 1 : month + 1;
}

static_assert(hebrewNewYear(5784) == 2460204); // 16 September 2023
static_assert(hebrewNewYear(5807) == 2468620); // 1 October 2046

WorldDate hebrewDateOf(Jdn jdn)
{
    // 98496 / 35975351 years a day, the mean year of the 19-year cycle.
    int year = static_cast<int>((static_cast<std::int64_t>(jdn - hebrewEpoch) * 98496) / 35975351) + 1;
    while (hebrewNewYear(year) > jdn)
        --year;
    while (hebrewNewYear(year + 1) <= jdn)
        ++year;
    int month = 7;
    int rest = jdn - hebrewNewYear(year);
    while (rest >= hebrewMonthLength(year, month)) {
        rest -= hebrewMonthLength(year, month);
        month = hebrewMonthAfter(year, month);
    }
    return {year, month, rest + 1};
}

std::optional<Jdn> hebrewJdnOf(const WorldDate &date)
{
    if (date.year < 1 || date.year > 100000 || date.month < 1 || date.month > (isHebrewLeapYear(date.year) ? 13 : 12)
        || date.day > hebrewMonthLength(date.year, date.month))
        return std::nullopt;
    Jdn jdn = hebrewNewYear(date.year);
    for (int month = 7; month != date.month; month = hebrewMonthAfter(date.year, month))
        jdn += hebrewMonthLength(date.year, month);
    return jdn + date.day - 1;
}

// The first Umm al-Qura year and the last that ICU has the Saudi months of.
constexpr int ummAlQuraFirstYear = 1300;
constexpr int ummAlQuraLastYear = 1600;

// The day a month of an ICU calendar begins on (`month` from 0, a year
// before or after it counted into the year): ICU's reckoning from the fields
// to the day, which for the Umm al-Qura calendar is a lookup where the
// reckoning the other way round walks its table.
std::optional<Jdn> icuMonthStart(WorldCalendar calendar, int year, int month)
{
    UCalendar *cal = icuCalendar(calendar);
    if (!cal)
        return std::nullopt;
    year += month < 0 ? -1 : month > 11 ? 1 : 0;
    month = (month + 12) % 12;
    ucal_clear(cal);
    ucal_set(cal, UCAL_EXTENDED_YEAR, year);
    ucal_set(cal, UCAL_MONTH, month);
    ucal_set(cal, UCAL_DATE, 1);
    ucal_set(cal, UCAL_HOUR_OF_DAY, 12);
    UErrorCode status = U_ZERO_ERROR;
    const double millis = ucal_getMillis(cal, &status);
    return U_SUCCESS(status) ? std::optional<Jdn>(jdnOfMillis(millis)) : std::nullopt;
}

// The Umm al-Qura date, from the tabular one (never more than a few days
// apart) and the starts of its month and the months beside it.
std::optional<WorldDate> ummAlQuraDateOf(Jdn jdn, const WorldDate &tabular)
{
    int year = tabular.year;
    int month = tabular.month - 1;
    std::optional<Jdn> start = icuMonthStart(WorldCalendar::IslamicUmmAlQura, year, month);
    for (int step = 0; start && step < 3; ++step) {
        if (jdn < *start) {
            year -= month == 0 ? 1 : 0;
            month = (month + 11) % 12;
            start = icuMonthStart(WorldCalendar::IslamicUmmAlQura, year, month);
            continue;
        }
        const std::optional<Jdn> next = icuMonthStart(WorldCalendar::IslamicUmmAlQura, year, month + 1);
        if (!next)
            break;
        if (jdn < *next) {
            if (year < 1)
                return std::nullopt;
            return WorldDate{year,  month + 1, jdn - *start + 1,
                             false, 0,         year < ummAlQuraFirstYear || year > ummAlQuraLastYear};
        }
        year += month == 11 ? 1 : 0;
        month = (month + 1) % 12;
        start = next;
    }
    return std::nullopt;
}

} // namespace

std::string_view worldKey(WorldCalendar calendar)
{
    return keys[indexOf(calendar)];
}

std::optional<WorldCalendar> worldCalendarNamed(std::string_view key)
{
    for (const WorldCalendar calendar : worldCalendars) {
        if (keys[indexOf(calendar)] == key)
            return calendar;
    }
    return std::nullopt;
}

std::optional<WorldDate> worldDateOf(WorldCalendar calendar, Jdn jdn)
{
    switch (calendar) {
    case WorldCalendar::Buddhist: {
        // The Buddhist era began 543 years before the Common Era.
        const Date d = gregorianDateOf(jdn);
        return WorldDate{d.year + 543, d.month, d.day};
    }
    case WorldCalendar::Minguo: {
        const Date d = gregorianDateOf(jdn);
        if (d.year < 1912)
            return std::nullopt;
        return WorldDate{d.year - 1911, d.month, d.day};
    }
    case WorldCalendar::Chinese:
        if (jdn >= chineseTableStart && jdn < chineseTableEnd)
            return chineseFromTable(jdn);
        break;
    case WorldCalendar::Hebrew:
        return hebrewDateOf(jdn);
    case WorldCalendar::IslamicUmmAlQura:
        // ICU's own reckoning from the day walks the calendar's table, some
        // 15 microseconds a day; the other way round is a lookup.
        if (const std::optional<WorldDate> tabular = worldDateOf(WorldCalendar::IslamicCivil, jdn))
            return ummAlQuraDateOf(jdn, *tabular);
        return std::nullopt;
    default:
        break;
    }
    const std::optional<Fields> f = icuFields(calendar, jdn);
    if (!f)
        return std::nullopt;
    switch (calendar) {
    case WorldCalendar::Chinese:
        // ICU counts the years from 2637 BCE; the cycle's is its YEAR.
        return WorldDate{f->year, f->month + 1, f->day, f->leap, f->extendedYear - 2637};
    case WorldCalendar::Japanese: {
        // Before Taika ICU counts Taika's years back below 1.
        if (f->era == 0 && f->year < 1)
            return std::nullopt;
        return WorldDate{f->year, f->month + 1, f->day, false, f->era};
    }
    default:
        if (f->extendedYear < 1)
            return std::nullopt;
        return WorldDate{f->extendedYear,
                         f->month + 1,
                         f->day,
                         false,
                         0,
                         calendar == WorldCalendar::IslamicUmmAlQura
                             && (f->extendedYear < ummAlQuraFirstYear || f->extendedYear > ummAlQuraLastYear)};
    }
}

std::optional<Jdn> jdnOfWorld(WorldCalendar calendar, const WorldDate &date)
{
    // A date whose day number names it again: the others are not dates.
    const auto checked = [&](Jdn jdn) -> std::optional<Jdn> {
        const std::optional<WorldDate> back = worldDateOf(calendar, jdn);
        if (!back || back->month != date.month || back->day != date.day || back->leapMonth != date.leapMonth)
            return std::nullopt;
        const bool sameYear = calendar == WorldCalendar::Chinese    ? back->era == date.era
                              : calendar == WorldCalendar::Japanese ? back->era == date.era && back->year == date.year
                                                                    : back->year == date.year;
        return sameYear ? std::optional<Jdn>(jdn) : std::nullopt;
    };
    if (date.month < 1 || date.month > 13 || date.day < 1 || date.day > 31)
        return std::nullopt;
    switch (calendar) {
    case WorldCalendar::Buddhist:
    case WorldCalendar::Minguo: {
        const int year = date.year + (calendar == WorldCalendar::Buddhist ? -543 : 1911);
        if (date.year < 1 || date.month > 12 || date.day > gregorianMonthLength(year, date.month))
            return std::nullopt;
        return checked(jdnOfGregorian({year, date.month, date.day}));
    }
    case WorldCalendar::Chinese:
        if (date.era >= chineseFirstYear && date.era <= chineseLastYear)
            return chineseToTable(date);
        break;
    case WorldCalendar::Hebrew:
        return hebrewJdnOf(date);
    default:
        break;
    }
    UCalendar *cal = icuCalendar(calendar);
    if (!cal || date.year < -100000 || date.year > 100000)
        return std::nullopt;
    ucal_clear(cal);
    UErrorCode status = U_ZERO_ERROR;
    switch (calendar) {
    case WorldCalendar::Chinese:
        if (date.era < -100000 || date.era > 100000)
            return std::nullopt;
        ucal_set(cal, UCAL_EXTENDED_YEAR, date.era + 2637);
        ucal_set(cal, UCAL_MONTH, date.month - 1);
        ucal_set(cal, UCAL_IS_LEAP_MONTH, date.leapMonth ? 1 : 0);
        break;
    case WorldCalendar::Japanese:
        ucal_set(cal, UCAL_ERA, date.era);
        ucal_set(cal, UCAL_YEAR, date.year);
        ucal_set(cal, UCAL_MONTH, date.month - 1);
        break;
    default:
        ucal_set(cal, UCAL_EXTENDED_YEAR, date.year);
        ucal_set(cal, UCAL_MONTH, date.month - 1);
        break;
    }
    ucal_set(cal, UCAL_DATE, date.day);
    ucal_set(cal, UCAL_HOUR_OF_DAY, 12);
    const double millis = ucal_getMillis(cal, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return checked(jdnOfMillis(millis));
}

std::optional<WorldDate> WorldDays::at(Jdn jdn)
{
    // The fewest days a month has: 28 in the Gregorian February, 29 in the
    // lunar and lunisolar calendars, 30 in the Indian, Coptic and Ethiopian
    // (whose thirteenth month has 5 or 6), 31 in the Persian up to Shahrivar.
    int fewest = 29;
    switch (m_calendar) {
    case WorldCalendar::Buddhist:
    case WorldCalendar::Japanese:
    case WorldCalendar::Minguo:
        fewest = 28;
        break;
    case WorldCalendar::Indian:
        fewest = 30;
        break;
    case WorldCalendar::Coptic:
    case WorldCalendar::Ethiopic:
        fewest = m_last && m_last->month == 13 ? 5 : 30;
        break;
    case WorldCalendar::Persian:
        fewest = m_last && m_last->month <= 6 ? 31 : 29;
        break;
    default:
        break;
    }
    if (m_last && jdn == m_lastJdn + 1 && m_last->day < fewest)
        ++m_last->day;
    else
        m_last = worldDateOf(m_calendar, jdn);
    m_lastJdn = jdn;
    return m_last;
}

int worldMonthsInYear(WorldCalendar calendar, const WorldDate &date)
{
    switch (calendar) {
    case WorldCalendar::Hebrew:
        return isHebrewLeapYear(date.year) ? 13 : 12;
    case WorldCalendar::Coptic:
    case WorldCalendar::Ethiopic:
        return 13;
    case WorldCalendar::Chinese:
        if (date.era >= chineseFirstYear && date.era <= chineseLastYear)
            return chineseYear(date.era).months;
        for (int month = 1; month <= 12; ++month) {
            if (jdnOfWorld(calendar, {date.year, month, 1, true, date.era}))
                return 13;
        }
        return 12;
    default:
        return 12;
    }
}

namespace {

// ICU's names of one calendar in one language, read once.
struct Names {
    std::vector<std::string> months;
    std::vector<std::string> years; // eras, or the Chinese cycle's years
};

std::string utf8(const UChar *text, int32_t length)
{
    std::string out(static_cast<std::size_t>(length) * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, text, length, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(written) : 0);
    return out;
}

// The strings at `path` (calendar, name, ...) of the language's CLDR data,
// else of the root's: ICU's own data, read without a date format (which
// costs milliseconds to make).
std::vector<std::string> cldrNames(std::string_view language, std::initializer_list<const char *> path)
{
    std::vector<std::string> names;
    for (const std::string &locale : {std::string(language), std::string("root")}) {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle *bundle = ures_open(nullptr, locale.c_str(), &status);
        for (const char *key : path)
            bundle = ures_getByKey(bundle, key, bundle, &status);
        if (U_SUCCESS(status)) {
            for (int32_t i = 0; i < ures_getSize(bundle); ++i) {
                int32_t length = 0;
                UErrorCode itemStatus = U_ZERO_ERROR;
                const UChar *name = ures_getStringByIndex(bundle, i, &length, &itemStatus);
                names.push_back(U_SUCCESS(itemStatus) ? utf8(name, length) : std::string());
            }
        }
        ures_close(bundle);
        if (!names.empty())
            break;
    }
    return names;
}

const Names &namesOf(WorldCalendar calendar, std::string_view language)
{
    constexpr std::array<std::string_view, 6> spoken{"en", "de", "fr", "es", "it", "pt"};
    const auto found = std::find(spoken.begin(), spoken.end(), language);
    const std::string_view lang = found != spoken.end() ? language : spoken[0];
    const auto languageIndex = static_cast<std::size_t>(found != spoken.end() ? found - spoken.begin() : 0);
    static std::array<std::optional<Names>, worldCalendars.size() * spoken.size()> read;
    std::optional<Names> &kept = read[indexOf(calendar) * spoken.size() + languageIndex];
    if (kept)
        return *kept;
    Names &names = kept.emplace();
    // The Islamic calendars' names are CLDR's "islamic" ones (theirs are aliases).
    const char *type = isIslamic(calendar) ? "islamic" : icuTypes[indexOf(calendar)];
    const bool gregorianMonths =
        calendar == WorldCalendar::Buddhist || calendar == WorldCalendar::Japanese || calendar == WorldCalendar::Minguo;
    names.months = cldrNames(lang, {"calendar", gregorianMonths ? "gregorian" : type, "monthNames", "format", "wide"});
    if (calendar == WorldCalendar::Chinese)
        names.years = cldrNames(lang, {"calendar", type, "cyclicNameSets", "years", "format", "abbreviated"});
    else if (gregorianMonths)
        names.years = cldrNames(lang, {"calendar", type, "eras", "abbreviated"});
    return names;
}

std::string nth(const std::vector<std::string> &names, int n)
{
    return n >= 0 && n < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(n)] : std::string();
}

} // namespace

std::string worldMonthName(WorldCalendar calendar, const WorldDate &date, std::string_view language)
{
    const Names &names = namesOf(calendar, language);
    if (calendar == WorldCalendar::Hebrew) {
        // ICU names Adar II after the other months.
        const bool leapYear = isHebrewLeapYear(date.year);
        if (date.month == 13 && leapYear)
            return nth(names.months, 13);
        return nth(names.months, icuMonthOfHebrew(date.month, leapYear).value_or(-1));
    }
    return nth(names.months, date.month - 1);
}

std::string worldYearName(WorldCalendar calendar, const WorldDate &date, std::string_view language)
{
    switch (calendar) {
    case WorldCalendar::Chinese:
        return nth(namesOf(calendar, language).years, date.year - 1);
    case WorldCalendar::Japanese:
        return nth(namesOf(calendar, language).years, date.era);
    case WorldCalendar::Buddhist:
        return nth(namesOf(calendar, language).years, 0);
    case WorldCalendar::Minguo:
        return nth(namesOf(calendar, language).years, 1);
    default:
        return {};
    }
}

} // namespace engine

#include "sky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <numbers>

namespace engine {
namespace {

constexpr double unixEpochJd = 2440587.5; // 1970-01-01 00:00 UT
constexpr Jdn unixEpochDay = 2440588;
constexpr double secondsPerDay = 86400.0;
constexpr double j2000 = 2451545.0; // 2000-01-01 12:00 TT

// Brought into 0-360° first: the moon's arguments run to millions of degrees.
double radians(double degrees)
{
    return (degrees - 360 * std::floor(degrees / 360)) * (std::numbers::pi / 180.0);
}

// The cosine and the sine of an angle; multiplied, they add angles. The
// moon's periodic terms take the sine of sums of small multiples of four
// angles: four sines and cosines and a few products serve all of them.
struct Turn {
    double cos = 1;
    double sin = 0;
};

// Inlined even in a build for size: the moon's terms take three products each.
[[gnu::always_inline]] inline Turn operator*(Turn a, Turn b)
{
    return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

// An angle's multiples -4 to 4.
class Multiples {
public:
    explicit Multiples(double radians)
    {
        const Turn once{std::cos(radians), std::sin(radians)};
        for (std::size_t n = 1; n <= 4; ++n) {
            m_turns[4 + n] = m_turns[3 + n] * once;
            m_turns[4 - n] = {m_turns[4 + n].cos, -m_turns[4 + n].sin};
        }
    }
    [[nodiscard, gnu::always_inline]] Turn operator[](int n) const
    {
        const int index = n + 4;
        return m_turns[static_cast<std::size_t>(index)];
    }

private:
    std::array<Turn, 9> m_turns{};
};

// ΔT as Espenak and Meeus give it for -1999 to 3000 ("Five Millennium Canon
// of Solar Eclipses", NASA/TP-2006-214141, "Polynomial expressions for Delta
// T"), and outside those years the long-term parabola of Morrison and
// Stephenson (2004) they use there, -20 + 32 u², u = (y - 1820) / 100.
// Each piece from its first year up to the next piece's: the sum of
// c[i] * ((y - origin) / scale)^i.
struct DeltaTPiece {
    double from;
    double origin;
    double scale;
    std::array<double, 8> c;
};

constexpr std::array<DeltaTPiece, 15> deltaTPieces{{
    {-1e9, 1820, 100, {-20, 0, 32}},
    {-500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521}},
    {500, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}},
    {1600, 1600, 1, {120, -0.9808, -0.01532, 1 / 7129.0}},
    {1700, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0}},
    {1800, 1800, 1, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1860, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0}},
    {1900, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}},
    {1920, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936}},
    {1941, 1950, 1, {29.07, 0.407, -1 / 233.0, 1 / 2547.0}},
    {1961, 1975, 1, {45.45, 1.067, -1 / 260.0, -1 / 718.0}},
    {1986, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2005, 2000, 1, {62.92, 0.32217, 0.005589}},
    // -20 + 32 u² - 0.5628 (2150 - y), where 2150 - y = 330 - 100 u.
    {2050, 1820, 100, {-20 - 0.5628 * 330, 0.5628 * 100, 32}},
    {2150, 1820, 100, {-20, 0, 32}},
}};

// The moon's phases (Meeus, "Astronomical Algorithms", 2nd ed., 1998,
// ch. 49): the mean phase of lunation k (k = 0 the new moon of 6 January
// 2000; a quarter more for each later phase), then the periodic terms of the
// sun's and the moon's anomalies M and M', the moon's argument of latitude F
// and the longitude of its ascending node Ω, some of them times E, the
// eccentricity of the Earth's orbit, or its square.
struct PhaseTerm {
    double days;
    std::uint8_t e; // E to this power
    std::int8_t m, mPrime, f, omega;
};

// New moon (Meeus, ch. 49, the first table of corrections).
constexpr std::array<PhaseTerm, 25> newMoonTerms{{
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},   {0.01608, 0, 0, 2, 0, 0},    {0.01039, 0, 0, 0, 2, 0},
    {0.00739, 1, -1, 1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0},  {0.00208, 2, 2, 0, 0, 0},    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0}, {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},   {-0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},   {0.00003, 0, 1, 1, -2, 0},   {0.00003, 0, 0, 2, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0}, {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
}};

// Full moon (Meeus, ch. 49, the second table).
constexpr std::array<PhaseTerm, 25> fullMoonTerms{{
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},   {0.01614, 0, 0, 2, 0, 0},    {0.01043, 0, 0, 0, 2, 0},
    {0.00734, 1, -1, 1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0},  {0.00209, 2, 2, 0, 0, 0},    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0}, {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},   {-0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},   {0.00003, 0, 1, 1, -2, 0},   {0.00003, 0, 0, 2, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0}, {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
}};

// First and last quarter (Meeus, ch. 49, the third table), before W below.
constexpr std::array<PhaseTerm, 25> quarterTerms{{
    {-0.62801, 0, 0, 1, 0, 0},   {0.17172, 1, 1, 0, 0, 0},  {-0.01183, 1, 1, 1, 0, 0},  {0.00862, 0, 0, 2, 0, 0},
    {0.00804, 0, 0, 0, 2, 0},    {0.00454, 1, -1, 1, 0, 0}, {0.00204, 2, 2, 0, 0, 0},   {-0.00180, 0, 0, 1, -2, 0},
    {-0.00070, 0, 0, 1, 2, 0},   {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},   {-0.00028, 2, 2, 1, 0, 0}, {0.00027, 1, 1, 2, 0, 0},   {-0.00017, 0, 0, 0, 0, 1},
    {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},  {-0.00004, 0, 1, 1, 2, 0},  {0.00004, 0, -2, 1, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},   {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},  {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
}};

// The quarters' further correction W, added to the first and taken from the
// last (Meeus, ch. 49): cosines, in the same arguments.
constexpr std::array<PhaseTerm, 6> quarterW{{
    {0.00306, 0, 0, 0, 0, 0},
    {-0.00038, 1, 1, 0, 0, 0},
    {0.00026, 0, 0, 1, 0, 0},
    {-0.00002, 0, -1, 1, 0, 0},
    {0.00002, 0, 1, 1, 0, 0},
    {0.00002, 0, 0, 0, 2, 0},
}};

// The corrections every phase takes, of the planets' arguments A1-A14
// (Meeus, ch. 49): days, and the argument's degrees at k = 0, per lunation
// and times T² (A1 alone).
struct PlanetaryTerm {
    double days;
    double at0;
    double perLunation;
    double perT2 = 0;
};
constexpr std::array<PlanetaryTerm, 14> planetaryTerms{{
    {0.000325, 299.77, 0.107408, -0.009173},
    {0.000165, 251.88, 0.016321},
    {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478},
    {0.000110, 84.66, 18.206239},
    {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},
    {0.000056, 154.84, 7.306860},
    {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},
    {0.000040, 291.34, 1.844379},
    {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099},
    {0.000023, 331.55, 3.592518},
}};

constexpr double synodicMonth = 29.530588861;
constexpr double firstNewMoonJde = 2451550.09766; // k = 0

double meanPhaseJde(double k)
{
    const double t = k / 1236.85;
    return firstNewMoonJde + synodicMonth * k + t * t * (0.00015437 + t * (-0.000000150 + t * 0.00000000073));
}

// The four phases of lunation `lunation`, new moon to last quarter, in TT;
// those whose mean instant is outside `first` to `last` are left at 0.
std::array<double, 4> lunationJde(double lunation, double first, double last)
{
    // The planets' arguments move on by a quarter of their step from phase
    // to phase: turned on, not computed anew.
    std::array<Turn, planetaryTerms.size()> planets{};
    static const std::array<Turn, planetaryTerms.size()> quarterStep = [] {
        std::array<Turn, planetaryTerms.size()> steps{};
        for (std::size_t i = 0; i < planetaryTerms.size(); ++i) {
            const double step = radians(planetaryTerms[i].perLunation / 4);
            steps[i] = {std::cos(step), std::sin(step)};
        }
        return steps;
    }();
    const double t0 = lunation / 1236.85;
    for (std::size_t i = 0; i < planetaryTerms.size(); ++i) {
        const PlanetaryTerm &term = planetaryTerms[i];
        const double a = radians(term.at0 + term.perLunation * lunation + term.perT2 * t0 * t0);
        planets[i] = {std::cos(a), std::sin(a)};
    }

    std::array<double, 4> jdes{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double k = lunation + quarter * 0.25;
        double jde = meanPhaseJde(k);
        if (jde < first || jde > last) {
            for (std::size_t i = 0; i < planetaryTerms.size(); ++i)
                planets[i] = planets[i] * quarterStep[i];
            continue;
        }
        const double t = k / 1236.85;
        const double t2 = t * t;
        const double e = 1 - 0.002516 * t - 0.0000074 * t2;
        const std::array<double, 3> powersOfE{1, e, e * e};
        const Multiples m(radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t2 * t));
        const Multiples mPrime(
            radians(201.5643 + 385.81693528 * k + t2 * (0.0107582 + t * (0.00001238 - t * 0.000000058))));
        const Multiples f(
            radians(160.7108 + 390.67050284 * k + t2 * (-0.0016118 + t * (-0.00000227 + t * 0.000000011))));
        const Multiples omega(radians(124.7746 - 1.56375588 * k + t2 * (0.0020672 + t * 0.00000215)));
        const auto sum = [&](const auto &terms, bool cosines) {
            double days = 0;
            for (const PhaseTerm &term : terms) {
                const Turn argument = m[term.m] * mPrime[term.mPrime] * f[term.f] * omega[term.omega];
                days += term.days * powersOfE[term.e] * (cosines ? argument.cos : argument.sin);
            }
            return days;
        };
        switch (quarter) {
        case 0:
            jde += sum(newMoonTerms, false);
            break;
        case 2:
            jde += sum(fullMoonTerms, false);
            break;
        default:
            jde += sum(quarterTerms, false) + (quarter == 1 ? 1 : -1) * sum(quarterW, true);
            break;
        }
        for (std::size_t i = 0; i < planetaryTerms.size(); ++i) {
            jde += planetaryTerms[i].days * planets[i].sin;
            planets[i] = planets[i] * quarterStep[i];
        }
        jdes[static_cast<std::size_t>(quarter)] = jde;
    }
    return jdes;
}

// The equinoxes and solstices (Meeus, ch. 27): the mean instant as a
// polynomial in the year, table 27.A for the years before 1000 (Y = year /
// 1000) and table 27.B from 1000 (Y = (year - 2000) / 1000), March, June,
// September and December in turn; then the periodic terms of table 27.C.
using Polynomial = std::array<double, 5>;
constexpr std::array<Polynomial, 4> meanSeasonsBefore1000{{
    {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
}};
constexpr std::array<Polynomial, 4> meanSeasonsFrom1000{{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
}};

// Table 27.C: A cos(B + C T), in 0.00001 day, degrees and degrees per century.
struct SeasonTerm {
    double a;
    double b;
    double c;
};
constexpr std::array<SeasonTerm, 24> seasonTerms{{
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
}};

// The sun's apparent longitude in degrees at `jde`, to about 0.01° (Meeus,
// ch. 25, "low accuracy": the mean longitude and anomaly, the equation of
// the centre, nutation and aberration).
double sunLongitude(double jde)
{
    const double t = (jde - j2000) / 36525;
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = radians(357.52911 + t * (35999.05029 - t * 0.0001537));
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(m)
                          + (0.019993 - t * 0.000101) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double omega = radians(125.04 - 1934.136 * t);
    return meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega);
}

// The mean instant of `season` (0 March ... 3 December) of `year`, in TT.
double meanSeasonJde(int year, int season)
{
    const bool early = year < 1000;
    const Polynomial &p = (early ? meanSeasonsBefore1000 : meanSeasonsFrom1000)[static_cast<std::size_t>(season)];
    const double y = (early ? year : year - 2000) / 1000.0;
    return p[0] + y * (p[1] + y * (p[2] + y * (p[3] + y * p[4])));
}

// The equinox or solstice `season` of `year`, in TT, from its mean instant.
// Tables 27.A and 27.B hold for the years -1000 to 3000; after 3000 their
// polynomials run away (by a day in 9999), and the instant is found instead
// where the sun's longitude reaches the season's multiple of 90°, by Meeus'
// correction of ch. 27, 58 sin(90° season - λ) days, repeated.
double seasonJde(int year, int season, double mean)
{
    double jde = mean;
    if (year > 3000) {
        for (int step = 0; step < 8; ++step) {
            const double correction = 58 * std::sin(radians(90.0 * season - sunLongitude(jde)));
            jde += correction;
            if (std::abs(correction) < 1e-6)
                break;
        }
        return jde;
    }
    const double t = (jde - j2000) / 36525;
    const double w = radians(35999.373 * t - 2.47);
    const double dLambda = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const SeasonTerm &term : seasonTerms)
        s += term.a * std::cos(radians(term.b + term.c * t));
    return jde + 0.00001 * s / dLambda;
}

// A TT instant as UT seconds.
UtSeconds utOf(double jde)
{
    const double year = 2000 + (jde - j2000) / 365.25;
    return std::llround((jde - unixEpochJd) * secondsPerDay - deltaT(year));
}

double jdOf(UtSeconds at)
{
    return unixEpochJd + static_cast<double>(at) / secondsPerDay;
}

// The largest terms of the moon's longitude (Meeus, table 47.A), in
// degrees, of the sines of multiples of D, M, M' and F.
struct MoonTerm {
    double degrees;
    std::int8_t d, m, mPrime, f;
};
constexpr std::array<MoonTerm, 13> moonLongitudeTerms{{
    {6.288774, 0, 0, 1, 0},
    {1.274027, 2, 0, -1, 0},
    {0.658314, 2, 0, 0, 0},
    {0.213618, 0, 0, 2, 0},
    {-0.185116, 0, 1, 0, 0},
    {-0.114332, 0, 0, 0, 2},
    {0.058793, 2, 0, -2, 0},
    {0.057066, 2, -1, -1, 0},
    {0.053322, 2, 0, 1, 0},
    {0.045758, 2, -1, 0, 0},
    {-0.040923, 0, 1, -1, 0},
    {-0.034720, 1, 0, 0, 0},
    {-0.030383, 0, 1, 1, 0},
}};

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

double deltaT(double year)
{
    const auto after = std::upper_bound(deltaTPieces.begin(), deltaTPieces.end(), year,
                                        [](double y, const DeltaTPiece &piece) { return y < piece.from; });
    const DeltaTPiece &piece = *(after - 1);
    const double u = (year - piece.origin) / piece.scale;
    double value = 0;
    for (auto c = piece.c.rbegin(); c != piece.c.rend(); ++c)
        value = value * u + *c;
    return value;
}

std::vector<SkyInstant> skyInstants(UtSeconds from, UtSeconds to, SkyKinds kinds)
{
    // ΔT and the periodic terms move an event at most a few days from its
    // mean instant (ΔT reaches two and a half days by 9999): a margin of
    // days around the span finds every event in it.
    constexpr double margin = 5;
    const double first = jdOf(from) - margin;
    const double last = jdOf(to) + margin;
    std::vector<SkyInstant> phases;
    if ((static_cast<int>(kinds) & static_cast<int>(SkyKinds::MoonPhases)) != 0) {
        phases.reserve(static_cast<std::size_t>((last - first) / synodicMonth * 4 + 8));
        for (double k = std::floor((first - firstNewMoonJde) / synodicMonth); meanPhaseJde(k) < last; ++k) {
            const std::array<double, 4> jdes = lunationJde(k, first, last);
            for (int quarter = 0; quarter < 4; ++quarter) {
                if (jdes[static_cast<std::size_t>(quarter)] == 0)
                    continue;
                const UtSeconds at = utOf(jdes[static_cast<std::size_t>(quarter)]);
                if (at >= from && at < to)
                    phases.push_back({static_cast<SkyEvent>(quarter), at});
            }
        }
    }
    std::vector<SkyInstant> seasons;
    if ((static_cast<int>(kinds) & static_cast<int>(SkyKinds::Seasons)) != 0) {
        const auto yearOf = [](double jd) { return static_cast<int>(std::floor(2000 + (jd - j2000) / 365.2422)); };
        for (int year = yearOf(first) - 1; year <= yearOf(last) + 1; ++year) {
            for (int season = 0; season < 4; ++season) {
                const double mean = meanSeasonJde(year, season);
                if (mean < first || mean > last)
                    continue;
                const UtSeconds at = utOf(seasonJde(year, season, mean));
                if (at >= from && at < to)
                    seasons.push_back({static_cast<SkyEvent>(4 + season), at});
            }
        }
    }
    if (seasons.empty())
        return phases;
    if (phases.empty())
        return seasons;
    std::vector<SkyInstant> all(phases.size() + seasons.size());
    std::merge(phases.begin(), phases.end(), seasons.begin(), seasons.end(), all.begin(),
               [](const SkyInstant &a, const SkyInstant &b) { return a.at < b.at; });
    return all;
}

int systemUtcOffset(UtSeconds at)
{
    const auto t = static_cast<std::time_t>(at);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0)
        return 0;
    return static_cast<int>(_mkgmtime(&local) - t);
#else
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    return static_cast<int>(local.tm_gmtoff);
#endif
}

std::vector<LocalSkyEvent> localSkyEvents(Jdn first, Jdn last, SkyKinds kinds, UtcOffsetAt offsetAt)
{
    // No zone is more than a day from UT.
    constexpr std::int64_t day = 86400;
    const UtSeconds from = (std::int64_t{first} - unixEpochDay - 1) * day;
    const UtSeconds to = (std::int64_t{last} - unixEpochDay + 2) * day;
    // TZ read anew for each span, as localtime() reads it: a change of zone
    // shows from the next span on (each event would cost a look at the
    // zone's file).
    if (offsetAt == systemUtcOffset)
        tzset();
    const std::vector<SkyInstant> instants = skyInstants(from, to, kinds);
    std::vector<LocalSkyEvent> events;
    events.reserve(instants.size());
    for (const SkyInstant &instant : instants) {
        // To the nearest minute, in the zone's time then.
        const UtSeconds at = floorDiv(instant.at + 30, 60) * 60;
        const int offset = offsetAt(at);
        const std::int64_t local = at + offset;
        const std::int64_t days = floorDiv(local, day);
        const auto jdn = static_cast<Jdn>(days + unixEpochDay);
        if (jdn < first || jdn > last)
            continue;
        const int year = gregorianDateOf(jdn).year;
        events.push_back({instant.event, jdn, static_cast<int>((local - days * day) / 60), offset,
                          year < firstCertainSkyYear || year > lastCertainSkyYear});
    }
    return events;
}

MoonState moonAt(UtSeconds at)
{
    // The moon's elongation from the sun, from the mean elongation D, the
    // anomalies M and M' and the argument of latitude F (Meeus, eq.
    // 47.2-47.5) with the largest terms of the moon's longitude and latitude
    // (tables 47.A and 47.B) and the sun's equation of the centre (ch. 25);
    // then the phase angle i at the moon's mean distance (eq. 48.2-48.3) and
    // the lit fraction (1 + cos i) / 2 (eq. 48.1): to about 0.001.
    const double year = 1970 + static_cast<double>(at) / (secondsPerDay * 365.2425);
    const double t = (jdOf(at) + deltaT(year) / secondsPerDay - j2000) / 36525;
    const double t2 = t * t;
    const double d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t2 * t / 545868 - t2 * t2 / 113065000;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t2 * t / 24490000;
    const double mPrime = 134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t2 * t / 69699 - t2 * t2 / 14712000;
    const double f = 93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t2 * t / 3526000 + t2 * t2 / 863310000;
    double elongation = d - 1.914602 * std::sin(radians(m)) - 0.019993 * std::sin(radians(2 * m));
    for (const MoonTerm &term : moonLongitudeTerms)
        elongation += term.degrees * std::sin(radians(term.d * d + term.m * m + term.mPrime * mPrime + term.f * f));
    const double cosPsi = std::cos(radians(5.128122 * std::sin(radians(f)))) * std::cos(radians(elongation));
    const double psi = std::acos(cosPsi);
    constexpr double distanceInAu = 385000.56 / 149597870.7;
    const double i = std::atan2(std::sin(psi), distanceInAu - cosPsi);

    // The age from the new moons the phases are found from, so that it is
    // 0 at the new moon's instant the calendar shows.
    constexpr UtSeconds lunation = 31 * 86400;
    double age = 0;
    for (const SkyInstant &phase : skyInstants(at - lunation, at + 1, SkyKinds::MoonPhases)) {
        if (phase.event == SkyEvent::NewMoon)
            age = static_cast<double>(at - phase.at) / secondsPerDay;
    }
    return {(1 + std::cos(i)) / 2, age};
}

UtSeconds localNoon(Jdn day, UtcOffsetAt offsetAt)
{
    const UtSeconds noon = (std::int64_t{day} - unixEpochDay) * 86400 + 43200;
    // The offset in force then: that of noon UT first, then that of the
    // instant it gives (zones change their offsets at night).
    return noon - offsetAt(noon - offsetAt(noon));
}

} // namespace engine

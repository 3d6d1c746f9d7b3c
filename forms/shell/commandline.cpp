#include "commandline.h"

#include "app.h"
#include "daytext.h"
#include "engine/easter.h"
#include "engine/holidays.h"
#include "engine/monthtext.h"
#include "engine/reforms.h"
#include "holidaytext.h"
#include "language.h"
#include "preferences.h"
#include "skytext.h"

#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The command line's words in the language the person reads: English as
// written here, else from the program's translations (:/i18n, compiled into
// the program), the file read the first time a word is asked for. --lang
// chooses, else the system's languages as the windows take them.
QString g_requested; // --lang's value in the arguments being read

QString spokenLanguage()
{
    static QString requestedBefore;
    static QString chosen;
    if (chosen.isEmpty() || requestedBefore != g_requested) {
        chosen = rt::pickLanguage(g_requested, g_requested.isEmpty() ? QLocale::system().uiLanguages() : QStringList());
        requestedBefore = g_requested;
    }
    return chosen;
}

QString translate(const char *context, const char *source, const char *disambiguation = nullptr)
{
    const QString language = spokenLanguage();
    if (language == QStringLiteral("en"))
        return QString::fromUtf8(source);
    static std::map<QString, std::unique_ptr<QTranslator>> translators;
    std::unique_ptr<QTranslator> &translator = translators[language];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        // Compiled into the program (packed: unpacked here, once).
        (void)translator->load(QStringLiteral(":/i18n/temporia_%1.qm").arg(language));
    }
    const QString translated = translator->translate(context, source, disambiguation);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

struct OptionHelp {
    const char *shown; // as --help lists it
    const char *description;
};

constexpr std::array<OptionHelp, 23> optionHelp{{
    {"-t, --text",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print the month as text instead of opening windows: with YEAR alone the whole year, three "
                       "months across; with MONTH alone that month of this year; with no arguments today's month. "
                       "DAY is marked, and today wherever it is shown (see --color). The months and weekdays are "
                       "named in the language of LC_ALL, else LC_TIME, else --lang, else LANG.")},
    {"-3, --three",
     QT_TRANSLATE_NOOP("CommandLine", "With --text, print the month before and the month after beside the month, "
                                      "each under its own title; January 0 and December 9999 show the two months "
                                      "that exist. Not with YEAR alone.")},
    {"-j, --day-of-year",
     QT_TRANSLATE_NOOP("CommandLine", "With --text, number the days within the year, 1 to 366, in columns "
                                      "three wide; a whole year, or -3, then shows two months across, to stay "
                                      "within 80 columns.")},
    {"-w, --week-numbers",
     QT_TRANSLATE_NOOP("CommandLine", "Show the ISO 8601 week number before each week (in the text, in a "
                                      "first column headed 'Wk').")},
    {"-s, --sunday",
     QT_TRANSLATE_NOOP("CommandLine", "With --text, start the weeks on Sunday; with -w each week then has the "
                                      "number of the ISO week of its Monday.")},
    {"-m, --monday",
     QT_TRANSLATE_NOOP("CommandLine", "With --text, start the weeks on Monday: the default, and the windows' "
                                      "only order.")},
    {"    --color[=WHEN]",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Mark the days in reverse video, and underline the holidays: WHEN is 'auto' (the default: only when "
         "standard output is a terminal and NO_COLOR is empty or unset), "
         "'always' (what --color alone means, NO_COLOR or not) or 'never'.")},
    {"    --reform=VALUE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "The calendar, for the text and the windows: 'temporia' (the default: the Gregorian leap "
                       "years, but every 3200th year common), 'gregorian', 'julian' (every fourth year a leap year), "
                       "'1582' (Julian up to Thursday 4 October 1582, Gregorian from Friday 15 October), '1752' "
                       "(Julian up to 2 September 1752, Gregorian from 14 September), a first Gregorian day "
                       "YYYY-MM-DD (from 0200-03-01), or a country's two-letter code, in any case, for the day it "
                       "went over. The days of a switch's gap are not in it, and week numbers follow ISO 8601's rule "
                       "in its days. '--reform=list' lists the countries and their days.")},
    {"    --holidays[=REGION]",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print the public holidays of this year, or of YEAR, or of each year of FIRST-LAST, one line a "
                       "day off in date order: the date (YYYY-MM-DD) in the calendar of --reform, then the name in "
                       "the language of these texts; a substitute day for a holiday on a weekend has a line of its "
                       "own. REGION is a country's or a region's code, in any case ('DE', 'de-by'); the option "
                       "'--holidays=list' lists them with the first year known of each, and years before it have "
                       "none. Without REGION, the holidays chosen in the windows, else those of the country of "
                       "LC_ALL, else LC_TIME, else LANG. With --text, the holidays of each month are listed under it; "
                       "the text underlines the holidays chosen or the locale's wherever it marks days (see --color), "
                       "those of REGION with --holidays=REGION, and none with the option '--holidays=none'.")},
    {"-e, --easter",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print Easter Sunday of this year, or of YEAR, or of each year of FIRST-LAST, one line a year "
                       "starting with the date (YYYY-MM-DD) in the calendar of --reform. Up to 1582 by the Julian "
                       "reckoning, from 1583 by the Gregorian; from the year 326 on.")},
    {"-o, --orthodox-easter",
     QT_TRANSLATE_NOOP("CommandLine", "The same for the Orthodox Easter, by the Julian reckoning in every "
                                      "year; with -e, each year's Western Easter comes first.")},
    {"    --pdf=FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Write the month (MONTH and YEAR) or the whole year (YEAR alone; this year without arguments) "
                       "to FILE as a PDF document of one page, drawn as the calendar prints it, with the holidays "
                       "the windows show; no display is needed. '-' writes it to standard output. FILE is written "
                       "whole or not at all: one that exists is replaced only by a complete new one.")},
    {"    --paper=SIZE", QT_TRANSLATE_NOOP("CommandLine", "With --pdf, the paper: 'a4' (the default) or 'letter'.")},
    {"    --landscape",
     QT_TRANSLATE_NOOP("CommandLine", "With --pdf, turn the page across the paper: the default for a month, and "
                                      "for a year where it fills the page better.")},
    {"    --portrait", QT_TRANSLATE_NOOP("CommandLine", "With --pdf, set the page upright on the paper.")},
    {"    --year",
     QT_TRANSLATE_NOOP("CommandLine", "Open the year at a glance beside the calendar: the twelve months of the "
                                      "year it shows, in a window of their own.")},
    {"    --moon",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print the moon's four principal phases (new moon, first quarter, full moon, last quarter) of "
                       "this year, or of YEAR, or of each year of FIRST-LAST, one line a phase in time order: the "
                       "local date (YYYY-MM-DD) in the calendar of --reform, the local time (HH:MM) and its offset "
                       "from UT (+HH:MM or -HH:MM) in the time zone of TZ, else the system's, then the name. Outside "
                       "the years 1800 to 2200 a '~' before the time says that it is approximate: the Earth's turning "
                       "slows unevenly, so that the times may be minutes off a few centuries away and hours off in "
                       "the far years, and an event near midnight may belong to the day before or after.")},
    {"    --seasons",
     QT_TRANSLATE_NOOP("CommandLine", "The same for the equinoxes and solstices, where spring, summer, autumn and "
                                      "winter begin in the northern hemisphere; with --moon, both in time order.")},
    {"    --facts",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print what is known of today, or of the day DAY MONTH YEAR (of MONTH YEAR or YEAR, its first "
                       "day): one fact a line, 'key: value', the keys the same in every language (date, weekday, "
                       "day-of-year, iso-week, jdn, julian, gregorian, then hebrew, islamic-civil, islamic-umalqura, "
                       "persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, "
                       "season), each date as numbers, then in words. The moon's line gives it at local noon: the "
                       "part of its disc lit, 0 to 1, and its age in days since the new moon, then in words, with "
                       "the principal phase the day has and its local time; the season's line names the "
                       "equinox or solstice the day has. The Chinese calendar is checked for 1900 to 2100.")},
    {"    --no-splash",
     QT_TRANSLATE_NOOP("CommandLine", "Open the frame and the calendar at once, without the opening window.")},
    {"    --lang=CODE",
     QT_TRANSLATE_NOOP("CommandLine", "Speak the language CODE (en, de, fr, es, it or pt) instead of the "
                                      "system's, in the windows and in these texts; the text names its months "
                                      "and weekdays in it too, unless LC_ALL or LC_TIME names a locale.")},
    {"-h, --help", QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")},
    {"-v, --version", QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")},
}};

// The options as the command line takes them: a short name may join others
// after one dash ("-th").
struct Switches {
    bool text = false;
    bool three = false;
    bool dayOfYear = false;
    bool weekNumbers = false;
    bool easter = false;
    bool orthodoxEaster = false;
    bool moon = false;
    bool seasons = false;
    bool facts = false;
    bool sunday = false;
    bool monday = false;
    bool noSplash = false;
    bool landscape = false;
    bool portrait = false;
    bool year = false;
    bool help = false;
    bool version = false;
};

struct Switch {
    char shortName; // 0 for none
    const char *longName;
    bool Switches::*set;
};

constexpr std::array<Switch, 17> switches{{
    {'t', "text", &Switches::text},
    {'3', "three", &Switches::three},
    {'j', "day-of-year", &Switches::dayOfYear},
    {'w', "week-numbers", &Switches::weekNumbers},
    {'s', "sunday", &Switches::sunday},
    {'m', "monday", &Switches::monday},
    {'e', "easter", &Switches::easter},
    {'o', "orthodox-easter", &Switches::orthodoxEaster},
    {0, "moon", &Switches::moon},
    {0, "seasons", &Switches::seasons},
    {0, "facts", &Switches::facts},
    {0, "no-splash", &Switches::noSplash},
    {0, "landscape", &Switches::landscape},
    {0, "portrait", &Switches::portrait},
    {0, "year", &Switches::year},
    {'h', "help", &Switches::help},
    {'v', "version", &Switches::version},
}};

// --color's WHEN, an option's value.
enum class When { Auto, Always, Never };

// --holidays as given: not at all, alone (the holidays chosen or the
// locale's), with a region, "none" or "list".
struct HolidaysOption {
    bool given = false;
    bool list = false;
    bool none = false;
    QString region; // as given; empty without one
};

constexpr int descriptionColumn = 23;
constexpr int lineWidth = 79;

QString wrapped(const QString &text, int indent)
{
    QString out;
    int column = indent;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        if (column > indent && column + 1 + word.size() > lineWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += static_cast<int>(word.size());
    }
    return out;
}

bool allDigits(const QString &word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Leading zeros aside, at most `digits` digits.
std::optional<int> number(const QString &word, int digits)
{
    if (!allDigits(word))
        return std::nullopt;
    QString significant = word;
    while (significant.size() > 1 && significant.front() == QLatin1Char('0'))
        significant.remove(0, 1);
    if (significant.size() > digits)
        return std::nullopt;
    return significant.toInt();
}

// The locale of the dates, whose names --text shows and MONTH takes beside
// the English ones: LC_ALL, else LC_TIME, as terminal calendars take them;
// where neither names one, the language --lang chose, else LANG. None in
// English, C or POSIX, whose names are the English ones.
std::optional<QLocale> timeLocale()
{
    const auto withNames = [](const QLocale &locale) {
        const bool english = locale.language() == QLocale::C || locale.language() == QLocale::English;
        return english ? std::nullopt : std::optional<QLocale>(locale);
    };
    for (const char *variable : {"LC_ALL", "LC_TIME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return withNames(QLocale(name));
    }
    if (!g_requested.isEmpty())
        return withNames(rt::localeOf(spokenLanguage()));
    const QString name = qEnvironmentVariable("LANG");
    return name.isEmpty() ? std::nullopt : withNames(QLocale(name));
}

// "June 1789" inside a message: in the language the message speaks, whatever
// the language of the text's names.
QString monthInMessage(int year, int month)
{
    const QString language = spokenLanguage();
    const std::string_view english = engine::monthName[static_cast<std::size_t>(month - 1)];
    const QString name = language == QStringLiteral("en")
                             ? QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size()))
                             : rt::localeOf(language).monthName(month, QLocale::LongFormat);
    return translate("CommandLine", "%1 %2", "a month's name and its year, inside a message")
        .arg(name, QString::number(year));
}

// "february" or "feb" in any case; in the language of the dates, a month's
// name as it stands alone or in a date, in full or shortened ("févr", "févr.").
std::optional<int> monthNamed(const QString &word)
{
    for (int month = 1; month <= 12; ++month) {
        const std::string_view name = engine::monthName[static_cast<std::size_t>(month - 1)];
        const QString full = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        if (word.compare(full, Qt::CaseInsensitive) == 0
            || (word.size() == 3 && word.compare(full.left(3), Qt::CaseInsensitive) == 0))
            return month;
    }
    const std::optional<QLocale> locale = timeLocale();
    if (!locale)
        return std::nullopt;
    const QString undotted = QString(word).remove(QLatin1Char('.'));
    for (int month = 1; month <= 12; ++month) {
        for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString &name : {locale->monthName(month, format), locale->standaloneMonthName(month, format)}) {
                if (!undotted.isEmpty()
                    && undotted.compare(QString(name).remove(QLatin1Char('.')), Qt::CaseInsensitive) == 0)
                    return month;
            }
        }
    }
    return std::nullopt;
}

// How --text names the months and weekdays: in the language of the dates;
// the week numbers' header in the language of these texts.
engine::TextNames textNames()
{
    engine::TextNames names;
    if (const std::optional<QLocale> locale = timeLocale()) {
        for (int month = 1; month <= 12; ++month)
            names.months[static_cast<std::size_t>(month - 1)] =
                locale->standaloneMonthName(month, QLocale::LongFormat).toStdString();
        // "lun." over Monday shows as "lu".
        for (int weekday = 1; weekday <= 7; ++weekday)
            names.weekdays[static_cast<std::size_t>(weekday - 1)] =
                locale->standaloneDayName(weekday, QLocale::ShortFormat).remove(QLatin1Char('.')).toStdString();
    }
    return names;
}

// 1-12 or a month's name.
std::optional<int> monthOf(const QString &word)
{
    if (allDigits(word)) {
        const std::optional<int> month = number(word, 2);
        return month && *month >= 1 && *month <= 12 ? month : std::nullopt;
    }
    return monthNamed(word);
}

std::optional<int> yearOf(const QString &word)
{
    return number(word, 4);
}

std::optional<int> dayOf(const QString &word)
{
    const std::optional<int> day = number(word, 2);
    return day && *day >= 1 && *day <= 31 ? day : std::nullopt;
}

std::string text(const QString &s)
{
    return s.toStdString();
}

QString latin1(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// 2026-04-05, 0326-04-03.
QString isoDate(const engine::Date &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

// The countries of --reform=list, one a line: code, name, first Gregorian day.
std::string reformList()
{
    // The countries' names as the windows give them (English in the engine's table).
    const auto name = [](const engine::Reform &r) { return translate("Countries", std::string(r.country).c_str()); };
    qsizetype width = 0;
    for (const engine::Reform &r : engine::reforms())
        width = std::max(width, name(r).size());
    QString list;
    for (const engine::Reform &r : engine::reforms())
        list += QStringLiteral("%1  %2  %3\n")
                    .arg(latin1(r.code), name(r).leftJustified(width), isoDate(r.firstGregorianDay));
    return text(list);
}

// Today as the calendar names it. This program's calendar takes the date the
// clock gives as it is, as its window does; the others name the same day.
std::optional<engine::Date> todayIn(const engine::CalendarSystem &calendar, const QDate &today)
{
    if (!today.isValid())
        return std::nullopt;
    if (calendar == engine::CalendarSystem::temporia()) {
        const engine::Date d{today.year(), today.month(), today.day()};
        return engine::isValid(d) ? std::optional<engine::Date>(d) : std::nullopt;
    }
    return calendar.dateOf(static_cast<engine::Jdn>(today.toJulianDay()));
}

struct YearSpan {
    int first;
    int last;
};

// YEAR or FIRST-LAST, as -e, -o and --holidays take them; `problem` says
// what is wrong with any other word.
std::optional<YearSpan> yearSpanOf(const QString &word, QString &problem)
{
    const qsizetype dash = word.indexOf(QLatin1Char('-'));
    const std::optional<int> first = yearOf(dash < 0 ? word : word.left(dash));
    const std::optional<int> last = dash < 0 ? first : yearOf(word.mid(dash + 1));
    if (!first || !last) {
        problem = translate("CommandLine", "'%1' is not a year 0 to 9999 or FIRST-LAST").arg(word);
        return std::nullopt;
    }
    if (*last < *first) {
        problem = translate("CommandLine", "the years '%1' run backwards").arg(word);
        return std::nullopt;
    }
    return YearSpan{*first, *last};
}

// -e and -o: Easter Sunday of each year asked for, one line a year, the
// Western first; `problem` says why there are none.
QString easterLines(const QStringList &words, const Switches &given, const engine::CalendarSystem &calendar,
                    int thisYear, QString &problem)
{
    const char *other = given.three         ? "-3"
                        : given.dayOfYear   ? "-j"
                        : given.weekNumbers ? "-w"
                        : given.sunday      ? "-s"
                        : given.monday      ? "-m"
                        : given.year        ? "--year"
                                            : nullptr;
    if (other) {
        problem = translate("CommandLine", "option '%1' does not go with '%2'")
                      .arg(QLatin1String(other), given.easter ? QStringLiteral("-e") : QStringLiteral("-o"));
        return {};
    }
    if (words.size() > 1) {
        problem = translate("CommandLine", "too many arguments for Easter (a YEAR or FIRST-LAST)");
        return {};
    }
    const QString word = words.value(0, QString::number(thisYear));
    const std::optional<YearSpan> years = yearSpanOf(word, problem);
    if (!years)
        return {};
    if (years->first < engine::firstEasterYear) {
        problem = translate("CommandLine", "no Easter date before %1, where its reckoning begins: '%2'")
                      .arg(engine::firstEasterYear)
                      .arg(word);
        return {};
    }
    QString lines;
    for (int year = years->first; year <= years->last; ++year) {
        if (given.easter)
            lines += isoDate(*engine::easterSunday(year, engine::Computus::Western, calendar)) + QLatin1Char(' ')
                     + translate("CommandLine", "Easter Sunday") + QLatin1Char('\n');
        if (given.orthodoxEaster)
            lines += isoDate(*engine::easterSunday(year, engine::Computus::Orthodox, calendar)) + QLatin1Char(' ')
                     + translate("CommandLine", "Orthodox Easter Sunday") + QLatin1Char('\n');
    }
    return lines;
}

// The names --moon and --seasons print, in engine::SkyEvent's order.
constexpr std::array<const char *, 8> skyEventNames{
    QT_TRANSLATE_NOOP("CommandLine", "New moon"),          QT_TRANSLATE_NOOP("CommandLine", "First quarter"),
    QT_TRANSLATE_NOOP("CommandLine", "Full moon"),         QT_TRANSLATE_NOOP("CommandLine", "Last quarter"),
    QT_TRANSLATE_NOOP("CommandLine", "March equinox"),     QT_TRANSLATE_NOOP("CommandLine", "June solstice"),
    QT_TRANSLATE_NOOP("CommandLine", "September equinox"), QT_TRANSLATE_NOOP("CommandLine", "December solstice"),
};

// --moon and --seasons: the events of each year asked for, one a line in
// time order, on their local days; `problem` says why there are none.
std::string skyText(const QStringList &words, const Switches &given, bool holidays,
                    const engine::CalendarSystem &calendar, int thisYear, QString &problem)
{
    const char *other = given.text             ? "-t"
                        : given.three          ? "-3"
                        : given.dayOfYear      ? "-j"
                        : given.weekNumbers    ? "-w"
                        : given.sunday         ? "-s"
                        : given.monday         ? "-m"
                        : given.easter         ? "-e"
                        : given.orthodoxEaster ? "-o"
                        : holidays             ? "--holidays"
                        : given.year           ? "--year"
                        : given.facts          ? "--facts"
                                               : nullptr;
    if (other) {
        problem = translate("CommandLine", "option '%1' does not go with '%2'")
                      .arg(QLatin1String(other), given.moon ? QStringLiteral("--moon") : QStringLiteral("--seasons"));
        return {};
    }
    if (words.size() > 1) {
        problem = translate("CommandLine", "too many arguments for the moon and the seasons (a YEAR or FIRST-LAST)");
        return {};
    }
    const std::optional<YearSpan> years = yearSpanOf(words.value(0, QString::number(thisYear)), problem);
    if (!years)
        return {};
    const engine::SkyKinds kinds = !given.seasons ? engine::SkyKinds::MoonPhases
                                   : !given.moon  ? engine::SkyKinds::Seasons
                                                  : engine::SkyKinds::Both;
    SkyNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = translate("CommandLine", skyEventNames[i]).toStdString();
    // A year at a time: --moon 1-9999 prints half a million lines.
    std::string lines;
    lines.reserve(static_cast<std::size_t>(years->last - years->first + 1)
                  * (kinds == engine::SkyKinds::Seasons ? 4 : 54) * 48);
    for (int year = years->first; year <= years->last; ++year) {
        const auto [first, last] = daysOfMonths(calendar, {year, 1}, {year, 12});
        lines += skyLines(engine::localSkyEvents(first, last, kinds), calendar, names);
    }
    return lines;
}

// The language holidays are named in: that of these texts.
std::string holidayLanguage()
{
    return spokenLanguage().toStdString();
}

// The holidays chosen in the windows ("none" among them), else those of the
// country of LC_ALL, else LC_TIME, else LANG: the first of them set names the
// locale, so that LC_ALL=C has none whatever LANG says. Empty for none.
QString chosenHolidays()
{
    QString chosen = rt::Preferences(rt::Preferences::standardFile()).holidays();
    if (!chosen.isEmpty())
        return chosen;
    return QString::fromStdString(engine::holidayCountryOfLocale(rt::timeLocaleName().toStdString()));
}

QString notAHolidayRegion(const QString &code)
{
    return translate("CommandLine", "'%1' is not a country's or a region's code of '--holidays=list', 'list' or "
                                    "'none' for '--holidays'")
        .arg(code);
}

QString noHolidaysChosen()
{
    return translate("CommandLine", "no holidays chosen, and none for the locale: name a country or a region, such "
                                    "as '--holidays=DE' ('--holidays=list' lists them)");
}

// The country or region of --holidays, else the one chosen or the locale's;
// none for "none" and where nothing names one. `problem` for a code that
// names none.
engine::HolidayPlace holidayPlace(const HolidaysOption &option, QString &problem)
{
    const QString code = option.region.isEmpty() ? chosenHolidays() : option.region;
    if (code.isEmpty() || option.none || code == QStringLiteral("none"))
        return {};
    const engine::HolidayPlace place = engine::findHolidayPlace(code.toStdString());
    if (!place)
        problem = notAHolidayRegion(code);
    return place;
}

// The years of `span` the table knows for `place` (none when it knows none
// of them); `note` says from or up to which year it knows them where it
// leaves years out.
std::optional<YearSpan> knownPart(const engine::HolidayPlace &place, YearSpan span, QString &note)
{
    const engine::YearRange known = engine::knownYears(*place.rules, *place.region);
    const std::string_view name = place.region->names.in(holidayLanguage());
    const QString region = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QString code = QString::fromStdString(place.region->code);
    if (span.first < known.first)
        note = translate("CommandLine", "the holidays of %1 (%2) are known from %3 on", "a region's code and name")
                   .arg(code, region)
                   .arg(known.first);
    else if (span.last > known.last)
        note = translate("CommandLine", "the holidays of %1 (%2) are known up to %3", "a region's code and name")
                   .arg(code, region)
                   .arg(known.last);
    const YearSpan part{std::max(span.first, known.first), std::min(span.last, known.last)};
    return part.first <= part.last ? std::optional<YearSpan>(part) : std::nullopt;
}

} // namespace

QString helpText(const QString &program)
{
    const std::array paragraphs{
        translate("CommandLine", "A perpetual calendar for the years 0 to 9999, weeks running Monday to Sunday."),
        translate("CommandLine",
                  "The calendar opens on today's month, or on MONTH of YEAR; YEAR alone stands for its January, "
                  "MONTH alone for that month of this year. MONTH is 1 to 12 or a month's name, in any case: an "
                  "English one or its first three letters, or one in the language the text names the months in "
                  "(see --text), in full or as that language shortens it; YEAR is 0 to 9999. A number alone is a year: "
                  "'12' is the year 12, not "
                  "December. DAY MONTH YEAR names a day (DAY 1 to 31, in that month), and the calendar opens on "
                  "its month."),
        translate("CommandLine",
                  "An argument that begins with '-' is an option, and one not listed below is refused, a negative "
                  "number such as '-5' too; after '--' every argument is DAY, MONTH or YEAR."),
        translate("CommandLine",
                  "The windows and these texts speak the first of the languages of LANGUAGE, LC_ALL, LC_MESSAGES "
                  "and LANG that they know (English, German, French, Spanish, Italian and Portuguese), else "
                  "English."),
    };
    QString help =
        translate("CommandLine", "Usage: %1 [OPTION]... [[[DAY] MONTH] YEAR]").arg(program) + QLatin1Char('\n')
        + translate("CommandLine", "  or:  %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]").arg(program)
        + QLatin1Char('\n')
        + translate("CommandLine", "  or:  %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]").arg(program)
        + QLatin1Char('\n')
        + translate("CommandLine", "  or:  %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]").arg(program)
        + QLatin1Char('\n')
        + translate("CommandLine", "  or:  %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]").arg(program)
        + QLatin1Char('\n')
        + translate("CommandLine", "  or:  %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]").arg(program)
        + QLatin1Char('\n');
    for (const QString &paragraph : paragraphs)
        help += wrapped(paragraph, 0) + QStringLiteral("\n\n");
    help += translate("CommandLine", "Options:") + QLatin1Char('\n');
    for (const OptionHelp &option : optionHelp) {
        // A name too long for its column stands on a line of its own.
        const QString shown = QStringLiteral("  ") + QString::fromLatin1(option.shown);
        help += shown.size() < descriptionColumn - 1
                    ? shown.leftJustified(descriptionColumn - 1) + QLatin1Char(' ')
                    : shown + QLatin1Char('\n') + QString(descriptionColumn, QLatin1Char(' '));
        help += wrapped(translate("CommandLine", option.description), descriptionColumn) + QLatin1Char('\n');
    }
    help += QLatin1Char('\n')
            + wrapped(translate("CommandLine", "Exit status: 0 if all went well, 1 without a display to open "
                                               "windows on or when the PDF file cannot be written, 2 for arguments "
                                               "it cannot use."),
                      0)
            + QLatin1Char('\n');
    return help;
}

CommandLine readCommandLine(const QStringList &arguments, const QDate &today, const Output &output)
{
    const QString program = arguments.isEmpty() ? QStringLiteral("temporia") : QFileInfo(arguments[0]).fileName();
    g_requested.clear();
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        // A language it does not speak is refused below, in the system's.
        if (argument.startsWith(QStringLiteral("--lang=")) && rt::speaks(argument.mid(7)))
            g_requested = argument.mid(7);
    }
    CommandLine result;
    auto refuse = [&](const QString &problem) {
        result.err =
            text(translate("CommandLine", "%1: %2; see '%1 --help'", "the program, what is wrong").arg(program, problem)
                 + QLatin1Char('\n'));
        result.exitCode = 2;
        return result;
    };
    // A line on stderr beside what is printed, which is not wrong.
    auto remark = [&](const QString &note) {
        if (!note.isEmpty())
            result.err =
                text(translate("CommandLine", "%1: %2", "the program, a remark on what it printed").arg(program, note)
                     + QLatin1Char('\n'));
    };

    // Whatever begins with a dash is an option until "--", "-5" as much as
    // "-x"; after it, and "-" alone, are words, before or after the options.
    Switches given;
    When color = When::Auto;
    engine::CalendarSystem calendar;
    std::string reform; // as --reform named it
    bool listReforms = false;
    HolidaysOption holidays;
    QString language;
    std::optional<QString> pdfFile; // --pdf's FILE
    std::optional<bool> letter;     // --paper
    QStringList words;
    bool onlyWords = false;
    for (const QString &argument : arguments.mid(1)) {
        if (onlyWords || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            words << argument;
        } else if (argument == QStringLiteral("--")) {
            onlyWords = true;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
            const bool hasValue = argument.contains(QLatin1Char('='));
            if (name == QStringLiteral("color")) {
                const QString value = hasValue ? argument.section(QLatin1Char('='), 1) : QStringLiteral("always");
                if (value == QStringLiteral("always"))
                    color = When::Always;
                else if (value == QStringLiteral("never"))
                    color = When::Never;
                else if (value == QStringLiteral("auto"))
                    color = When::Auto;
                else
                    return refuse(
                        translate("CommandLine", "'%1' is not always, never or auto for '--color'").arg(value));
                continue;
            }
            if (name == QStringLiteral("reform")) {
                const QString value = argument.section(QLatin1Char('='), 1);
                const std::optional<engine::CalendarSystem> named = engine::calendarNamed(value.toStdString());
                listReforms = value == QStringLiteral("list");
                if (!named && !listReforms)
                    return refuse(translate("CommandLine",
                                            "'%1' is not temporia, gregorian, julian, 1582, 1752, a first "
                                            "Gregorian day YYYY-MM-DD from 0200-03-01 or a country's code "
                                            "(--reform=list) for '--reform'")
                                      .arg(value));
                calendar = named.value_or(calendar);
                reform = value.toStdString();
                continue;
            }
            if (name == QStringLiteral("holidays")) {
                const QString value = argument.section(QLatin1Char('='), 1);
                holidays = {true, value == QStringLiteral("list"), value == QStringLiteral("none"), QString()};
                if (hasValue && !holidays.list && !holidays.none) {
                    if (!engine::findHolidayPlace(value.toStdString()))
                        return refuse(notAHolidayRegion(value));
                    holidays.region = value;
                }
                continue;
            }
            if (name == QStringLiteral("pdf")) {
                pdfFile = argument.section(QLatin1Char('='), 1);
                if (pdfFile->isEmpty())
                    return refuse(translate("CommandLine", "'--pdf' needs a file, such as '--pdf=2027.pdf' ('-' for "
                                                           "standard output)"));
                continue;
            }
            if (name == QStringLiteral("paper")) {
                const QString value = argument.section(QLatin1Char('='), 1).toLower();
                if (value != QStringLiteral("a4") && value != QStringLiteral("letter"))
                    return refuse(translate("CommandLine", "'%1' is not a4 or letter for '--paper'")
                                      .arg(argument.section(QLatin1Char('='), 1)));
                letter = value == QStringLiteral("letter");
                continue;
            }
            if (name == QStringLiteral("lang")) {
                language = argument.section(QLatin1Char('='), 1);
                if (language.isEmpty())
                    return refuse(translate("CommandLine", "'--lang' needs a language, such as '--lang=de'"));
                if (!rt::speaks(language))
                    return refuse(
                        translate("CommandLine", "'%1' is not en, de, fr, es, it or pt for '--lang'").arg(language));
                continue;
            }
            const auto known = std::find_if(switches.begin(), switches.end(), [&](const Switch &option) {
                return name == QLatin1String(option.longName);
            });
            if (known == switches.end())
                return refuse(translate("CommandLine", "unknown option '--%1'").arg(name));
            if (hasValue)
                return refuse(translate("CommandLine", "unexpected value after '--%1'").arg(name));
            given.*known->set = true;
        } else {
            for (const QChar letter : argument.mid(1)) {
                const auto known = std::find_if(switches.begin(), switches.end(), [&](const Switch &option) {
                    return option.shortName != 0 && letter == QLatin1Char(option.shortName);
                });
                if (known == switches.end())
                    return refuse(translate("CommandLine", "unknown option '%1'").arg(argument));
                given.*known->set = true;
            }
        }
    }
    if (given.help) {
        result.out = text(helpText(program));
        return result;
    }
    if (given.version) {
        result.out = text(QStringLiteral("%1 %2.%3.%4\n")
                              .arg(rt::App().Title)
                              .arg(rt::App().Major)
                              .arg(rt::App().Minor)
                              .arg(rt::App().Revision));
        return result;
    }
    if (listReforms) {
        result.out = reformList();
        return result;
    }
    if (holidays.list) {
        result.out = holidayPlaces(holidayLanguage());
        return result;
    }
    // The paper's options are the PDF's, and none goes with another printing mode.
    if (!pdfFile) {
        const char *pdfOnly = letter            ? "--paper"
                              : given.landscape ? "--landscape"
                              : given.portrait  ? "--portrait"
                                                : nullptr;
        if (pdfOnly)
            return refuse(translate("CommandLine", "option '%1' needs --pdf").arg(QLatin1String(pdfOnly)));
    } else {
        const char *other = given.text             ? "--text"
                            : given.three          ? "-3"
                            : given.dayOfYear      ? "-j"
                            : given.easter         ? "-e"
                            : given.orthodoxEaster ? "-o"
                            : holidays.given       ? "--holidays"
                            : given.year           ? "--year"
                            : given.moon           ? "--moon"
                            : given.seasons        ? "--seasons"
                            : given.facts          ? "--facts"
                                                   : nullptr;
        if (other)
            return refuse(translate("CommandLine", "option '%1' does not go with '%2'")
                              .arg(QLatin1String(other), QStringLiteral("--pdf")));
        if (given.landscape && given.portrait)
            return refuse(translate("CommandLine", "options '%1' and '%2' do not go together")
                              .arg(QStringLiteral("--landscape"), QStringLiteral("--portrait")));
    }
    // Today as the calendar names it; with no date for it (29 February 3200
    // in this program's calendar), the clock's month.
    const std::optional<engine::Date> here = todayIn(calendar, today);
    const int thisYear = here ? here->year : today.year();
    const int thisMonth = here ? here->month : today.month();
    if (given.moon || given.seasons) {
        QString problem;
        std::string lines = skyText(words, given, holidays.given, calendar, thisYear, problem);
        if (!problem.isEmpty())
            return refuse(problem);
        result.out = std::move(lines);
        return result;
    }
    if (given.facts) {
        const char *other = given.text             ? "--text"
                            : given.easter         ? "-e"
                            : given.orthodoxEaster ? "-o"
                            : given.three          ? "-3"
                            : given.dayOfYear      ? "-j"
                            : given.weekNumbers    ? "-w"
                            : given.sunday         ? "-s"
                            : given.monday         ? "-m"
                            : given.noSplash       ? "--no-splash"
                            : given.year           ? "--year"
                                                   : nullptr;
        if (other)
            return refuse(translate("CommandLine", "option '%1' does not go with '%2'")
                              .arg(QLatin1String(other), QStringLiteral("--facts")));
    }
    if (holidays.given && !given.text && !given.facts) {
        const char *other = given.easter           ? "-e"
                            : given.orthodoxEaster ? "-o"
                            : given.three          ? "-3"
                            : given.dayOfYear      ? "-j"
                            : given.weekNumbers    ? "-w"
                            : given.sunday         ? "-s"
                            : given.monday         ? "-m"
                            : given.year           ? "--year"
                                                   : nullptr;
        if (other)
            return refuse(translate("CommandLine", "option '%1' does not go with '%2'")
                              .arg(QLatin1String(other), QStringLiteral("--holidays")));
        if (words.size() > 1)
            return refuse(translate("CommandLine", "too many arguments for the holidays (a YEAR or FIRST-LAST)"));
        QString problem;
        const std::optional<YearSpan> years = yearSpanOf(words.value(0, QString::number(thisYear)), problem);
        if (!years)
            return refuse(problem);
        const engine::HolidayPlace place = holidayPlace(holidays, problem);
        if (!problem.isEmpty())
            return refuse(problem);
        if (!place)
            return refuse(noHolidaysChosen());
        QString note;
        if (const std::optional<YearSpan> known = knownPart(place, *years, note)) {
            const auto [first, last] = daysOfMonths(calendar, {known->first, 1}, {known->last, 12});
            result.out = holidayLines(shownHolidays(place, first, last, calendar, holidayLanguage()));
        }
        remark(note);
        return result;
    }
    if ((given.easter || given.orthodoxEaster) && !given.facts) {
        QString problem;
        const QString lines = easterLines(words, given, calendar, thisYear, problem);
        if (!problem.isEmpty())
            return refuse(problem);
        result.out = text(lines);
        return result;
    }

    if (words.size() > 3)
        return refuse(translate("CommandLine", "too many arguments (at most DAY, MONTH and YEAR)"));
    std::optional<int> day;
    std::optional<int> month;
    std::optional<int> year;
    if (words.size() >= 2) {
        const qsizetype m = words.size() - 2;
        if (m == 0 && monthNamed(words[1]))
            return refuse(translate("CommandLine", "a day needs a month and a year: '%1 %2' has no year")
                              .arg(words[0], words[1]));
        if (m == 1) {
            day = dayOf(words[0]);
            if (!day)
                return refuse(translate("CommandLine", "day '%1' is not 1 to 31").arg(words[0]));
        }
        month = monthOf(words[m]);
        if (!month)
            return refuse(translate("CommandLine", "month '%1' is not 1 to 12 or a month's name").arg(words[m]));
        year = yearOf(words[m + 1]);
        if (!year)
            return refuse(translate("CommandLine", "year '%1' is not 0 to 9999").arg(words[m + 1]));
        if (day && !calendar.isValid({*year, *month, *day}))
            return refuse(
                translate("CommandLine", "day '%1' is not in %2").arg(words[0], monthInMessage(*year, *month)));
    } else if (words.size() == 1) {
        // A number alone is a year, "12" as much as "1900"; a month's name
        // alone is that month of this year.
        const QString &word = words[0];
        year = yearOf(word);
        month = year ? std::nullopt : monthNamed(word);
        if (month)
            year = thisYear;
        else if (!year && std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            return refuse(translate("CommandLine", "'%1' is not a month's name or a year 0 to 9999").arg(word));
        else if (!year)
            return refuse(translate("CommandLine", "year '%1' is not 0 to 9999").arg(word));
    }

    if (given.facts) {
        // The day named, else the first day of the month or the year, else today.
        std::optional<engine::Date> shown = here;
        if (year)
            shown = day ? std::optional<engine::Date>({*year, *month, *day})
                        : calendar.dayIn({*year, month.value_or(1)}, 1);
        if (!shown)
            shown = calendar.dayIn({thisYear, thisMonth}, today.day());
        if (!shown)
            return refuse(translate("CommandLine", "year '%1' is not 0 to 9999").arg(thisYear));
        QString problem;
        const engine::HolidayPlace place = holidayPlace(holidays, problem);
        if (holidays.given && !problem.isEmpty())
            return refuse(problem);
        DayRequest request{*shown, calendar, spokenLanguage(), {}, &translate};
        if (place) {
            const engine::Jdn jdn = calendar.jdn(*shown);
            request.holidays = shownHolidays(place, jdn, jdn, calendar, holidayLanguage());
        }
        result.out = text(dayFacts(request));
        return result;
    }
    if (given.sunday && given.monday)
        return refuse(translate("CommandLine", "options '-s' and '-m' do not go together"));
    if (pdfFile) {
        const char *textOnly = given.sunday ? "-s" : given.monday ? "-m" : nullptr;
        if (textOnly)
            return refuse(translate("CommandLine", "option '%1' needs --text").arg(QLatin1String(textOnly)));
        if (day)
            return refuse(translate("CommandLine", "'--pdf' draws a month or a year, not a day: '%1'").arg(words[0]));
        PdfRequest pdf;
        pdf.file = *pdfFile;
        pdf.year = year.value_or(thisYear);
        pdf.month = month.value_or(0);
        pdf.letter = letter.value_or(false);
        if (given.landscape || given.portrait)
            pdf.landscape = given.landscape;
        pdf.weekNumbers = given.weekNumbers;
        pdf.calendar = calendar;
        pdf.language = language;
        result.pdf = pdf;
        return result;
    }
    if (!given.text) {
        const char *textOnly = given.three       ? "-3"
                               : given.dayOfYear ? "-j"
                               : given.sunday    ? "-s"
                               : given.monday    ? "-m"
                                                 : nullptr;
        if (textOnly)
            return refuse(translate("CommandLine", "option '%1' needs --text").arg(QLatin1String(textOnly)));
        result.openWindows = true;
        result.start = {year.value_or(-1), month.value_or(1), !given.noSplash, day.value_or(0),
                        std::nullopt,      calendar,          reform,          language,
                        given.year};
        if (given.weekNumbers)
            result.start.weekNumbers = true;
        return result;
    }
    if (given.year)
        return refuse(translate("CommandLine", "option '%1' does not go with '%2'")
                          .arg(QStringLiteral("--year"), QStringLiteral("--text")));
    if (given.three && year && !month)
        return refuse(translate("CommandLine", "option '-3' needs a month, not a year alone"));

    engine::TextOptions options;
    options.calendar = calendar;
    options.names = textNames();
    if (given.weekNumbers)
        options.names.week = translate("CommandLine", "Wk",
                                       "over the week numbers of the text: as short as the language writes it, "
                                       "two to four letters")
                                 .toStdString();
    options.sundayFirst = given.sunday;
    options.weekNumbers = given.weekNumbers;
    options.dayOfYear = given.dayOfYear;
    const bool marking = color == When::Always || (color == When::Auto && output.terminal && !output.noColor);
    if (marking) {
        if (here)
            options.marks.push_back(*here);
        if (day)
            options.marks.push_back({*year, *month, *day});
    }
    if (!year) {
        year = thisYear;
        month = thisMonth;
    }
    // The holidays of the months shown: underlined where days are marked,
    // listed under their months when --holidays asks for them.
    if (marking || holidays.given) {
        QString problem;
        const engine::HolidayPlace place = holidayPlace(holidays, problem);
        if (holidays.given && !problem.isEmpty())
            return refuse(problem);
        if (holidays.given && !holidays.none && !place && problem.isEmpty())
            return refuse(noHolidaysChosen());
        if (place) {
            engine::YearMonth from{*year, month.value_or(1)};
            engine::YearMonth to{*year, month.value_or(12)};
            if (given.three) {
                from = calendar.previousMonth(from).value_or(from);
                to = calendar.nextMonth(to).value_or(to);
            }
            const auto [first, last] = daysOfMonths(calendar, from, to);
            for (ShownHoliday &h : shownHolidays(place, first, last, calendar, holidayLanguage())) {
                if (marking)
                    options.holidays.push_back(h.date);
                if (holidays.given)
                    options.notes.push_back({h.date, std::move(h.name)});
            }
            QString note;
            if (holidays.given && !knownPart(place, {from.year, to.year}, note))
                remark(note);
        }
    }
    if (given.three)
        result.out = engine::threeMonthsText(*year, *month, options);
    else
        result.out = month ? engine::monthText(*year, *month, options) : engine::yearText(*year, options);
    return result;
}

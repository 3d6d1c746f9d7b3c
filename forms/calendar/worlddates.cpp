#include "worlddates.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace worlddates {

namespace {

constexpr const char *context = "WorldDates";

constexpr std::array<const char *, engine::worldCalendars.size()> names{
    QT_TRANSLATE_NOOP("WorldDates", "Hebrew"),
    QT_TRANSLATE_NOOP("WorldDates", "Islamic (civil)"),
    QT_TRANSLATE_NOOP("WorldDates", "Islamic (Umm al-Qura)"),
    QT_TRANSLATE_NOOP("WorldDates", "Persian"),
    QT_TRANSLATE_NOOP("WorldDates", "Indian national"),
    QT_TRANSLATE_NOOP("WorldDates", "Coptic"),
    QT_TRANSLATE_NOOP("WorldDates", "Ethiopian"),
    QT_TRANSLATE_NOOP("WorldDates", "Chinese"),
    QT_TRANSLATE_NOOP("WorldDates", "Buddhist"),
    QT_TRANSLATE_NOOP("WorldDates", "Japanese"),
    QT_TRANSLATE_NOOP("WorldDates", "Minguo"),
};

// A text to translate, with the translator's note on it.
struct Text {
    const char *source;
    const char *comment;
};

constexpr Text leapMonthText = QT_TRANSLATE_NOOP3(
    "WorldDates", "leap %1", "a leap month of the Chinese calendar, by the name of the month it repeats");
constexpr Text chineseYearText = QT_TRANSLATE_NOOP3(
    "WorldDates", "%1 (%2)", "a year of the Chinese 60-year cycle by its name, then the Gregorian year it begins in");
constexpr Text eraYearText =
    QT_TRANSLATE_NOOP3("WorldDates", "%1 %2", "a year, then the name of its era: 6 Reiwa, 2567 BE");
constexpr Text dateText = QT_TRANSLATE_NOOP3("WorldDates", "%1 %2 %3", "a date: the day, the month's name, the year");
constexpr Text tabularText =
    QT_TRANSLATE_NOOP3("WorldDates", "%1 (tabular: the Umm al-Qura calendar has the years 1300 to 1600 only)",
                       "a date of the Islamic calendar outside the years the Saudi calendar has");
constexpr Text firstDayText =
    QT_TRANSLATE_NOOP3("WorldDates", "%1 %2", "a month's first day in a day cell: the day, the month's name");
constexpr Text monthYearText = QT_TRANSLATE_NOOP3("WorldDates", "%1 %2", "a month's name and its year");
constexpr Text monthsInYearText =
    QT_TRANSLATE_NOOP3("WorldDates", "%1 – %2 %3", "the months spanned in one year: the first, the last, the year");
constexpr Text monthsAcrossYearsText = QT_TRANSLATE_NOOP3(
    "WorldDates", "%1 %2 – %3 %4", "the months spanned across two years: a month and its year, twice");

// Without a function that translates, in English.
QString say(Translate translate, const Text &text)
{
    return translate ? translate(context, text.source, text.comment) : QString::fromUtf8(text.source);
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Letters and digits alone, in lower case and without their accents and
// marks, one blank between words: "Shaʻban" and "shaban" are one name.
QString folded(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        // The ʻ of "Shaʻban" is a letter too, of those that mark the others.
        if (c.isLetterOrNumber() && c.category() != QChar::Letter_Modifier)
            out += c.toLower();
        else if (c.isSpace() && !out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
    }
    return out.trimmed();
}

bool sameYear(const engine::WorldDate &a, const engine::WorldDate &b)
{
    return a.year == b.year && a.era == b.era;
}

} // namespace

QString windowsTranslate(const char *context, const char *source, const char *disambiguation)
{
    return QCoreApplication::translate(context, source, disambiguation);
}

std::optional<engine::WorldDate> dateAt(engine::WorldCalendar calendar, engine::Jdn jdn, int islamicOffset)
{
    return engine::worldDateOf(calendar, engine::isIslamic(calendar) ? jdn + islamicOffset : jdn);
}

std::optional<engine::Jdn> dayOf(engine::WorldCalendar calendar, const engine::WorldDate &date, int islamicOffset)
{
    const std::optional<engine::Jdn> jdn = engine::jdnOfWorld(calendar, date);
    if (!jdn || !engine::isIslamic(calendar))
        return jdn;
    return *jdn - islamicOffset;
}

QString calendarName(engine::WorldCalendar calendar, Translate translate)
{
    return translate(context, names[static_cast<std::size_t>(calendar)], nullptr);
}

QString numbers(engine::WorldCalendar calendar, const engine::WorldDate &date)
{
    const int yearDigits = calendar == engine::WorldCalendar::Chinese ? 2 : 4;
    return QStringLiteral("%1-%2%3-%4")
        .arg(date.year, yearDigits, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.leapMonth ? QStringLiteral("L") : QString())
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString monthName(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                  Translate translate)
{
    QString name = fromUtf8(engine::worldMonthName(calendar, date, language.toStdString()));
    if (!date.leapMonth)
        return name;
    return say(translate, leapMonthText).arg(name);
}

QString yearText(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                 Translate translate)
{
    const QString name = fromUtf8(engine::worldYearName(calendar, date, language.toStdString()));
    switch (calendar) {
    case engine::WorldCalendar::Chinese:
        return say(translate, chineseYearText).arg(name, QString::number(date.era));
    case engine::WorldCalendar::Buddhist:
    case engine::WorldCalendar::Japanese:
    case engine::WorldCalendar::Minguo:
        return say(translate, eraYearText).arg(QString::number(date.year), name);
    default:
        return QString::number(date.year);
    }
}

QString dateWords(int day, const QString &month, const QString &year, Translate translate)
{
    return say(translate, dateText).arg(QString::number(day), month, year);
}

QString inWords(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                Translate translate)
{
    QString words = dateWords(date.day, monthName(calendar, date, language, translate),
                              yearText(calendar, date, language, translate), translate);
    if (!date.tabular)
        return words;
    return say(translate, tabularText).arg(words);
}

QString cellText(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                 Translate translate)
{
    // Made once: a drawing asks for 42 of them.
    static const std::array<QString, 32> numbers = [] {
        std::array<QString, 32> made;
        for (std::size_t day = 0; day < made.size(); ++day)
            made[day] = QString::number(day);
        return made;
    }();
    if (date.day != 1)
        return date.day > 0 && date.day < 32 ? numbers[static_cast<std::size_t>(date.day)] : QString::number(date.day);
    return say(translate, firstDayText).arg(QString::number(date.day), monthName(calendar, date, language, translate));
}

QString monthsSpanned(engine::WorldCalendar calendar, const engine::WorldDate &first, const engine::WorldDate &last,
                      const QString &language, Translate translate)
{
    const QString from = monthName(calendar, first, language, translate);
    const QString to = monthName(calendar, last, language, translate);
    const QString lastYear = yearText(calendar, last, language, translate);
    if (first.month == last.month && first.leapMonth == last.leapMonth && sameYear(first, last))
        return say(translate, monthYearText).arg(from, lastYear);
    if (sameYear(first, last))
        return say(translate, monthsInYearText).arg(from, to, lastYear);
    return say(translate, monthsAcrossYearsText)
        .arg(from, yearText(calendar, first, language, translate), to, lastYear);
}

std::optional<engine::Jdn> readDate(const QString &text, engine::WorldCalendar calendar, const QString &language,
                                    int islamicOffset, Translate translate)
{
    if (calendar == engine::WorldCalendar::Buddhist || calendar == engine::WorldCalendar::Japanese
        || calendar == engine::WorldCalendar::Minguo)
        return std::nullopt;
    // Two numbers, the day and the year (the year first when it has three
    // digits or more and the day not), and the month's name between, before
    // or after them; the words Spanish, Portuguese and Italian join them with
    // left out.
    QStringList numbers;
    QStringList words;
    QString spaced = text;
    spaced.replace(QLatin1Char(','), QLatin1Char(' ')).replace(QLatin1Char('.'), QLatin1Char(' '));
    for (const QString &part : spaced.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        part.toInt(&isNumber);
        if (isNumber && part.size() <= 6)
            numbers << part;
        else if (const QString word = folded(part); !word.isEmpty() && word != QLatin1String("de")
                                                    && word != QLatin1String("del") && word != QLatin1String("di"))
            words << word;
    }
    if (numbers.size() != 2 || words.isEmpty())
        return std::nullopt;
    const bool yearFirst = numbers[0].size() >= 3 && numbers[1].size() <= 2;
    const int day = numbers[yearFirst ? 1 : 0].toInt();
    const int year = numbers[yearFirst ? 0 : 1].toInt();
    const QString month = words.join(QLatin1Char(' '));
    // The year's months by their names, in the language and in English.
    const bool chinese = calendar == engine::WorldCalendar::Chinese;
    engine::WorldDate date{year, 1, day, false, chinese ? year : 0};
    const int months = engine::worldMonthsInYear(calendar, date);
    for (const QString &lang : {language, QStringLiteral("en")}) {
        for (date.month = 1; date.month <= std::min(months, 13); ++date.month) {
            for (const bool leap : {false, true}) {
                if (leap && !chinese)
                    continue;
                date.leapMonth = leap;
                const QString name = monthName(calendar, date, lang, lang == language ? translate : nullptr);
                if (!name.isEmpty() && folded(name) == month)
                    return dayOf(calendar, date, islamicOffset);
            }
        }
    }
    return std::nullopt;
}

} // namespace worlddates

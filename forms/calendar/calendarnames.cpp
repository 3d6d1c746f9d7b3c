#include "calendarnames.h"

#include "engine/monthtext.h"
#include "language.h"

#include <QCoreApplication>

#include <array>

namespace calendarnames {
namespace {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The designed captions over the columns, Monday first.
constexpr std::array<const char *, 7> englishHeaders{"MON", "TUE", "WED", "THR", "FRI", "SAT", "SON"};

} // namespace

QString capitalised(const QString &name)
{
    if (name.isEmpty())
        return name;
    return rt::languageLocale().toUpper(name.left(1)) + name.mid(1);
}

QStringList selectorMonths()
{
    if (rt::inEnglish()) {
        return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("Jun"),
                QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    }
    const QLocale locale = rt::languageLocale();
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << capitalised(locale.standaloneMonthName(month, QLocale::LongFormat));
    return months;
}

QString weekdayHeader(int weekday)
{
    if (rt::inEnglish())
        return QString::fromLatin1(englishHeaders[static_cast<std::size_t>(weekday - 1)]);
    // As the language abbreviates it standing alone, in its case ("lun.", "Mo").
    return rt::languageLocale().standaloneDayName(weekday, QLocale::ShortFormat);
}

QString weekdayName(int weekday)
{
    if (rt::inEnglish())
        return fromView(engine::weekdayName[static_cast<std::size_t>(weekday - 1)]);
    return capitalised(rt::languageLocale().standaloneDayName(weekday, QLocale::LongFormat));
}

QString monthName(int month)
{
    if (rt::inEnglish())
        return fromView(engine::monthName[static_cast<std::size_t>(month - 1)]);
    return capitalised(rt::languageLocale().standaloneMonthName(month, QLocale::LongFormat));
}

QString weekdayShort(int weekday)
{
    if (rt::inEnglish())
        return fromView(engine::weekdayName[static_cast<std::size_t>(weekday - 1)].substr(0, 3));
    return capitalised(rt::languageLocale().standaloneDayName(weekday, QLocale::ShortFormat));
}

QString shortDate(int day, int month)
{
    const QString monthText = rt::inEnglish()
                                  ? fromView(engine::monthName[static_cast<std::size_t>(month - 1)].substr(0, 3))
                                  : rt::languageLocale().monthName(month, QLocale::ShortFormat);
    return QCoreApplication::translate("calendarnames", "%1 %2", "a day and its month's short name, without the year")
        .arg(QString::number(day), monthText);
}

QString monthTitle(int year, int month)
{
    if (rt::inEnglish())
        return QString::fromStdString(engine::monthTitle(year, month));
    return QCoreApplication::translate("calendarnames", "%1 %2", "a month's name and its year, as a title")
        .arg(capitalised(rt::languageLocale().standaloneMonthName(month, QLocale::LongFormat)), QString::number(year));
}

QString dayTitle(const engine::Date &day, int weekday)
{
    if (weekday == 0)
        weekday = engine::weekday(day);
    QString weekdayText;
    QString monthText;
    if (rt::inEnglish()) {
        weekdayText = fromView(engine::weekdayName[static_cast<std::size_t>(weekday - 1)]);
        monthText = fromView(engine::monthName[static_cast<std::size_t>(day.month - 1)]);
    } else {
        const QLocale locale = rt::languageLocale();
        weekdayText = locale.dayName(weekday, QLocale::LongFormat);
        monthText = locale.monthName(day.month, QLocale::LongFormat);
    }
    return capitalised(QCoreApplication::translate("calendarnames", "%1, %2 %3 %4", "weekday, day, month and year")
                           .arg(weekdayText, QString::number(day.day), monthText, QString::number(day.year)));
}

QString dateTitle(const engine::Date &day)
{
    const QString monthText = rt::inEnglish() ? fromView(engine::monthName[static_cast<std::size_t>(day.month - 1)])
                                              : rt::languageLocale().monthName(day.month, QLocale::LongFormat);
    return QCoreApplication::translate("calendarnames", "%1 %2 %3", "day, month and year")
        .arg(QString::number(day.day), monthText, QString::number(day.year));
}

} // namespace calendarnames

// Dates of the world's calendars (engine/worldcalendars.h) as people and
// scripts read them, for the calendar window (its cells, tooltips, copies
// and Ctrl+G) and the command line (--facts) alike:
//
//     Hebrew                  the calendar's name, in the program's language
//     5784-13-01              the date as numbers (Chinese: 04-06L-01, the
//                             year of the 60-year cycle, L for a leap month)
//     1 Adar II 5784          the date in words, CLDR's month names
//     1 Adar II               a month's first day in its cell
//     Shevat – Adar II 5784   the months a Gregorian month spans
//
// Words are put together by patterns translated with the program's other
// texts: the command line has translations of its own, so every function
// that speaks takes the function that translates (the windows' by default).
// QtCore and the engine only.
#pragma once

#include "engine/worldcalendars.h"

#include <QString>

#include <optional>

namespace worlddates {

// As QCoreApplication::translate takes them: context, text, disambiguation
// (nullptr: in English).
using Translate = QString (*)(const char *context, const char *source, const char *disambiguation);
[[nodiscard]] QString windowsTranslate(const char *context, const char *source, const char *disambiguation);

// The Islamic months begin by sighting a day or two off the reckoned ones:
// the days the person moves them by, -2 to +2 (+1: every date a day later).
inline constexpr int maxIslamicOffset = 2;

// The date of day `jdn` in `calendar`, the Islamic ones moved by `islamicOffset` days.
[[nodiscard]] std::optional<engine::WorldDate> dateAt(engine::WorldCalendar calendar, engine::Jdn jdn,
                                                      int islamicOffset = 0);
// And back: the day a date names, none for a date the calendar has not got.
[[nodiscard]] std::optional<engine::Jdn> dayOf(engine::WorldCalendar calendar, const engine::WorldDate &date,
                                               int islamicOffset = 0);

// "Hebrew", "Islamic (Umm al-Qura)", "Chinese".
[[nodiscard]] QString calendarName(engine::WorldCalendar calendar, Translate translate = windowsTranslate);

// "5784-13-01", "1445-09-01", "04-06L-01", "0006-05-01" (the Japanese era's year).
[[nodiscard]] QString numbers(engine::WorldCalendar calendar, const engine::WorldDate &date);

// The month's name: "Adar II", "leap Sixth Month".
[[nodiscard]] QString monthName(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                                Translate translate = windowsTranslate);
// The year as it is written beside a month: "5784", "6 Reiwa", "ding-mao (1987)".
[[nodiscard]] QString yearText(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                               Translate translate = windowsTranslate);
// "1 Adar II 5784", "1. Ramadan 1445", "1 de adar II de 5784"; a day of the
// Umm al-Qura calendar outside its years says that it is the tabular date.
[[nodiscard]] QString inWords(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                              Translate translate = windowsTranslate);
// A day, a month's name and a year in the language's order.
[[nodiscard]] QString dateWords(int day, const QString &month, const QString &year,
                                Translate translate = windowsTranslate);

// What a day cell shows: the day's number, and on a month's first day the
// month's name too ("1 Adar II").
[[nodiscard]] QString cellText(engine::WorldCalendar calendar, const engine::WorldDate &date, const QString &language,
                               Translate translate = windowsTranslate);

// The months from `first` to `last` (the first and the last day of a
// Gregorian month): "Shevat – Adar II 5784", "Tevet 5783 – Shevat 5784",
// "Ramadan 1445" for one month.
[[nodiscard]] QString monthsSpanned(engine::WorldCalendar calendar, const engine::WorldDate &first,
                                    const engine::WorldDate &last, const QString &language,
                                    Translate translate = windowsTranslate);

// The day a date of `calendar` typed with its month's name names: "15 Nisan
// 5784", "1. Ramadan 1445", "1 de ramadán de 1445", "Nisan 15, 5784", "1 leap
// Sixth Month 1987" (the Chinese year as the Gregorian year it begins in);
// the names in `language` or in English, in any case, accents and marks
// aside ("shaban" for "Shaʻban"). None for any other text, a date the
// calendar has not got, and the Buddhist, Japanese and Minguo years, whose
// months are the Gregorian ones.
[[nodiscard]] std::optional<engine::Jdn> readDate(const QString &text, engine::WorldCalendar calendar,
                                                  const QString &language, int islamicOffset = 0,
                                                  Translate translate = windowsTranslate);

} // namespace worlddates

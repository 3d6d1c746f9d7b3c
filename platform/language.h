// The language the windows speak. The program's texts are written in English
// and translated into German, French, Spanish, Italian and Portuguese
// (translations/, compiled into the program); Qt's own dialogs and menus
// (printing, a line edit's menu) come in the same language from Qt's
// translations where the system has them.
//
// The language follows the system as Qt programs do (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG: QLocale::system().uiLanguages()), the first of its
// languages the program speaks; a run may name one instead (--lang=CODE).
// Any other language is English, and English loads nothing.
//
// Month and weekday names come from the language's locale (CLDR), the
// system's own when it is of that language (Brazilian or European
// Portuguese, say), else the language's main one.
//
// QtCore only: the system-information program uses it too.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace rt {

// "en", then the translated languages, as their codes.
[[nodiscard]] const QStringList &spokenLanguages();

// Whether the program speaks the language of `code` ("de", "pt_BR", "fr-CA").
[[nodiscard]] bool speaks(const QString &code);

// The language of `requested` if the program speaks it ("de", "pt_BR", "fr-CA"),
// else the first of `preferred` (as QLocale::uiLanguages() lists them) that it
// speaks; "en" when none is.
[[nodiscard]] QString pickLanguage(const QString &requested, const QStringList &preferred);

// Picks the language for this run and installs its translations; needs the
// application object. `requested` is the --lang of the command line, empty
// to follow the system. Programs started from this one speak the same.
void chooseLanguage(const QString &requested = {});

// The language chosen, "en" before any choice.
[[nodiscard]] QString language();

// True while the windows speak English: the designed texts, untouched.
[[nodiscard]] inline bool inEnglish()
{
    return language() == QLatin1String("en");
}

// The locale of the language chosen: month and weekday names, reading typed
// dates. In English the system's, as it always was.
[[nodiscard]] QLocale languageLocale();

// The locale of `code`: the system's where it is of that language, else the
// language's main one.
[[nodiscard]] QLocale localeOf(const QString &code);

// The name of the locale dates are written in, as the C library picks it:
// LC_ALL, else LC_TIME, else LANG, the first of them set ("de_DE.UTF-8");
// empty when none is.
[[nodiscard]] QString timeLocaleName();

// Where the pages of the program's site are in the language chosen: "" for
// English, "de/" for German, under the site's folder.
[[nodiscard]] QString siteFolder();

} // namespace rt

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rt {
namespace {

QString g_language = QStringLiteral("en");
// The program's translator and Qt's, while a language other than English is chosen.
QTranslator *g_own = nullptr;
QTranslator *g_qt = nullptr;

// "pt_BR", "fr-CA", "de" -> "pt", "fr", "de".
QString baseOf(const QString &code)
{
    return code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

QTranslator *installed(QTranslator *translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// What an earlier choice installed goes (a test speaks one language after another).
void uninstall()
{
    for (QTranslator **translator : {&g_own, &g_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

} // namespace

const QStringList &spokenLanguages()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                   QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt")};
    return codes;
}

bool speaks(const QString &code)
{
    return spokenLanguages().contains(baseOf(code));
}

QString pickLanguage(const QString &requested, const QStringList &preferred)
{
    if (!requested.isEmpty()) {
        const QString code = baseOf(requested);
        return spokenLanguages().contains(code) ? code : QStringLiteral("en");
    }
    for (const QString &language : preferred) {
        QString code = baseOf(language);
        if (spokenLanguages().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

void chooseLanguage(const QString &requested)
{
    const bool wasEnglish = inEnglish();
    uninstall();
    g_language = pickLanguage(requested, QLocale::system().uiLanguages());
    // The site browser's module reads it (it links none of the program's code).
    qApp->setProperty("temporiaLanguage", g_language);
    // The programs this one starts (the system information) speak it too.
    if (!requested.isEmpty())
        qputenv("LANGUAGE", g_language.toLatin1());
    if (inEnglish()) {
        if (!wasEnglish)
            QLocale::setDefault(QLocale::system());
        return;
    }
    const QLocale locale = languageLocale();
    // Numbers in the texts ("in 1.234 Tagen") as the language writes them.
    QLocale::setDefault(locale);
    // Compiled into the program (packed: unpacked here).
    auto *own = new QTranslator(qApp);
    g_own = installed(own, own->load(QStringLiteral(":/i18n/temporia_%1.qm").arg(g_language)));
    // Qt's own, for its dialogs and menus: the system's variant of the
    // language where Qt has it, else any it has (Debian's Portuguese is Brazil's).
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qt = new QTranslator(qApp);
    g_qt = installed(
        qt, qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
                || qt->load(QLocale(locale.language()), QStringLiteral("qtbase"), QStringLiteral("_"), folder));
}

QString language()
{
    return g_language;
}

QLocale localeOf(const QString &code)
{
    // The system's territory, the language's names: the system locale's own
    // object would answer with the names of LC_TIME, which LANGUAGE does not set.
    const QLocale wanted(code);
    const QLocale system(QLocale::system().name());
    return system.language() == wanted.language() ? system : wanted;
}

QLocale languageLocale()
{
    return inEnglish() ? QLocale::system() : localeOf(g_language);
}

QString siteFolder()
{
    return inEnglish() ? QString() : g_language + QLatin1Char('/');
}

QString timeLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

} // namespace rt

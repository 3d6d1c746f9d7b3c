#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rt {
namespace {

QString g_language = QStringLiteral("en");

// "pt_BR", "fr-CA", "de" -> "pt", "fr", "de".
QString baseOf(const QString &code)
{
    return code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

bool install(QTranslator *translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

const QStringList &spokenLanguages()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                   QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt")};
    return codes;
}

QString pickLanguage(const QString &requested, const QStringList &preferred)
{
    if (!requested.isEmpty()) {
        const QString code = baseOf(requested);
        return spokenLanguages().contains(code) ? code : QStringLiteral("en");
    }
    for (const QString &language : preferred) {
        const QString code = baseOf(language);
        if (spokenLanguages().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

void chooseLanguage(const QString &requested)
{
    g_language = pickLanguage(requested, QLocale::system().uiLanguages());
    // The site browser's module reads it (it links none of the program's code).
    qApp->setProperty("temporiaLanguage", g_language);
    // The programs this one starts (the system information) speak it too.
    if (!requested.isEmpty())
        qputenv("LANGUAGE", g_language.toLatin1());
    if (inEnglish())
        return;
    const QLocale locale = languageLocale();
    // Numbers in the texts ("in 1.234 Tagen") as the language writes them.
    QLocale::setDefault(locale);
    // Stored uncompressed in the program: the file is read where it lies.
    auto *own = new QTranslator(qApp);
    install(own, own->load(QStringLiteral(":/i18n/temporia_%1.qm").arg(g_language)));
    // Qt's own, for its dialogs and menus: the system's variant of the
    // language where Qt has it, else any it has (Debian's Portuguese is Brazil's).
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qt = new QTranslator(qApp);
    install(qt, qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
                    || qt->load(QLocale(locale.language()), QStringLiteral("qtbase"), QStringLiteral("_"), folder));
}

QString language()
{
    return g_language;
}

QLocale localeOf(const QString &code)
{
    const QLocale wanted(code);
    const QLocale system = QLocale::system();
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

} // namespace rt

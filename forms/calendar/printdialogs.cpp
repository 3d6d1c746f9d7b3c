#include "printdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>

PrintDialogs *&installedPrintDialogs()
{
    static PrintDialogs *dialogs = nullptr;
    return dialogs;
}

PrintModule *printModule(QString &error)
{
    static PrintModule *module = nullptr;
    static QString reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QDir program(QCoreApplication::applicationDirPath());
        QStringList folders{program.path()};
        const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(TEMPORIA_PRINTMODULE_RELDIR)));
        if (installed != folders.front())
            folders << installed;
        QStringList errors;
        for (const QString &folder : folders) {
            // The loader adds the platform's prefix and suffix (libtemporia-print.so).
            QPluginLoader plugin(QDir(folder).filePath(QStringLiteral("temporia-print")));
            if (!plugin.load()) {
                // Where it was looked for, as the loader's reason alone does not say.
                errors << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), plugin.errorString());
                continue;
            }
            module = qobject_cast<PrintModule *>(plugin.instance());
            if (module)
                break;
            errors << QStringLiteral("%1 is no print module").arg(plugin.fileName());
        }
        if (!module)
            reason = errors.join(QLatin1Char('\n'));
    }
    error = reason;
    return module;
}

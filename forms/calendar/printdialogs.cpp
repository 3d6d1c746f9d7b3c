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
        QStringList errors;
        for (const QString &folder :
             {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TEMPORIA_PRINTMODULE_RELDIR)))}) {
            // The loader adds the platform's prefix and suffix (libtemporia-print.so).
            QPluginLoader plugin(QDir(folder).filePath(QStringLiteral("temporia-print")));
            if (!plugin.load()) {
                errors << plugin.errorString();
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

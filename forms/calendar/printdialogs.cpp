#include "printdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

PrintDialogs *&installedPrintDialogs()
{
    static PrintDialogs *dialogs = nullptr;
    return dialogs;
}

PrintModule *loadPrintModule(const QStringList &folders, QString &error)
{
    QStringList errors;
    for (const QString &folder : folders) {
        // The loader adds the platform's prefix and suffix (libtemporia-print.so).
        QPluginLoader plugin(QDir(folder).filePath(QStringLiteral("temporia-print")));
        if (!plugin.load()) {
            // Where it was looked for, as the loader's reason alone does not say.
            errors << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), plugin.errorString());
            continue;
        }
        if (auto *module = qobject_cast<PrintModule *>(plugin.instance())) {
            error.clear();
            return module;
        }
        errors << QStringLiteral("%1 is no print module").arg(QDir::toNativeSeparators(plugin.fileName()));
    }
    error = errors.join(QLatin1Char('\n'));
    return nullptr;
}

PrintModule *printModule(QString &error)
{
    static QString reason;
    static PrintModule *const module = [] {
        const QDir program(QCoreApplication::applicationDirPath());
        QStringList folders{program.path()};
        const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(TEMPORIA_PRINTMODULE_RELDIR)));
        if (installed != folders.front())
            folders << installed;
        return loadPrintModule(folders, reason);
    }();
    error = reason;
    return module;
}

#include "moduleplugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QStringList modulePluginFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TEMPORIA_MODULE_RELDIR)))};
}

void *loadModulePlugin(const QStringList &folders, const QString &name, const char *iid, QString &error)
{
    QStringList errors;
    for (const QString &folder : folders) {
        // The loader adds the platform's prefix and suffix (libNAME.so).
        QPluginLoader plugin(QDir(folder).filePath(name));
        if (!plugin.load()) {
            // Where it was looked for, as the loader's reason alone does not say.
            errors << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), plugin.errorString());
            continue;
        }
        QObject *instance = plugin.instance();
        if (void *offered = instance ? instance->qt_metacast(iid) : nullptr) {
            error.clear();
            return offered;
        }
        errors << QStringLiteral("%1 does not offer %2")
                      .arg(QDir::toNativeSeparators(plugin.fileName()), QLatin1String(iid));
    }
    error = errors.join(QLatin1Char('\n'));
    return nullptr;
}

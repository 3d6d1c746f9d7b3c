#include "shell/windowsloader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The folder of the running program. There is no application object yet
// (the module makes the one the windows need), so it is asked of the system.
QString programFolder(const char *argv0)
{
#ifdef _WIN32
    (void)argv0;
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, static_cast<qsizetype>(length))).absolutePath();
#else
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!self.isEmpty())
        return QFileInfo(self).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
#endif
}

} // namespace

int runWindows(int &argc, char **argv, const StartOptions &options)
{
    const QDir program(programFolder(argc > 0 ? argv[0] : ""));
    const QStringList folders{program.path(),
                              QDir::cleanPath(program.filePath(QStringLiteral(TEMPORIA_WINDOWSMODULE_RELDIR)))};
    QStringList errors;
    for (const QString &folder : folders) {
        // The loader adds the platform's prefix and suffix (libtemporia-windows.so).
        QLibrary module(QDir(folder).filePath(QStringLiteral("temporia-windows")));
        if (!module.load()) {
            errors << module.errorString();
            continue;
        }
        const auto entry = reinterpret_cast<WindowsEntry>(module.resolve(kWindowsEntry));
        if (entry == nullptr) {
            errors << QStringLiteral("%1 has no entry %2").arg(module.fileName(), QLatin1String(kWindowsEntry));
            continue;
        }
        // Never unloaded: the module's code runs to the program's end.
        return entry(&argc, argv, &options, sizeof(StartOptions));
    }
    std::fprintf(stderr, "temporia: cannot load the windows: %s\n", qPrintable(errors.join(QStringLiteral("; "))));
    return 1;
}

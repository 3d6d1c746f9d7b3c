#include "shell/windowsloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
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

// The module in `folder`, loaded with every symbol bound now, and its entry
// `name`; or why not. Never unloaded: the module's code runs to the program's end.
void *loadEntry(const QString &folder, const char *name, QString &error)
{
#ifdef _WIN32
    const QString path = QDir(folder).filePath(QStringLiteral("temporia-windows.dll"));
    HMODULE module = LoadLibraryW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()));
    if (module == nullptr) {
        error = QStringLiteral("%1: error %2").arg(path).arg(GetLastError());
        return nullptr;
    }
    const auto entry = reinterpret_cast<void *>(GetProcAddress(module, name));
#else
    const QString path = QDir(folder).filePath(QStringLiteral("libtemporia-windows.so"));
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    void *const entry = dlsym(module, name);
#endif
    if (entry == nullptr)
        error = QStringLiteral("%1 has no entry %2").arg(path, QLatin1String(name));
    return entry;
}

// The entry `name` of the module, from beside the program or where it is
// installed; null with what was tried on stderr.
void *findEntry(char **argv, int argc, const char *name)
{
    const QDir program(programFolder(argc > 0 ? argv[0] : ""));
    const QStringList folders{program.path(),
                              QDir::cleanPath(program.filePath(QStringLiteral(TEMPORIA_WINDOWSMODULE_RELDIR)))};
    QStringList errors;
    for (const QString &folder : folders) {
        QString error;
        if (void *entry = loadEntry(folder, name, error))
            return entry;
        errors << error;
    }
    std::fprintf(stderr, "temporia: cannot load the windows: %s\n", qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace

int runWindows(int &argc, char **argv, const StartOptions &options)
{
    const auto entry = reinterpret_cast<WindowsEntry>(findEntry(argv, argc, kWindowsEntry));
    return entry ? entry(&argc, argv, &options, sizeof(StartOptions)) : 1;
}

int runPdf(int &argc, char **argv, const PdfRequest &request)
{
    const auto entry = reinterpret_cast<PdfEntry>(findEntry(argv, argc, kPdfEntry));
    return entry ? entry(&argc, argv, &request, sizeof(PdfRequest)) : 1;
}

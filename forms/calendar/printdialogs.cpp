#include "printdialogs.h"

#include "shell/moduleplugins.h"

PrintDialogs *&installedPrintDialogs()
{
    static PrintDialogs *dialogs = nullptr;
    return dialogs;
}

PrintModule *loadPrintModule(const QStringList &folders, QString &error)
{
    return loadModulePlugin<PrintModule>(folders, QStringLiteral("temporia-print"), error);
}

PrintModule *printModule(QString &error)
{
    static QString reason;
    static PrintModule *const module = loadPrintModule(modulePluginFolders(), reason);
    error = reason;
    return module;
}

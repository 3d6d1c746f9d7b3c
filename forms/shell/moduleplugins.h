// The windows' own plugins (the web view, printing): loaded on first use
// from beside the program in the build tree, or from lib/temporia where it
// is installed, and never unloaded.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Beside the program, then where it is installed.
[[nodiscard]] QStringList modulePluginFolders();

// The plugin `name` (without the platform's prefix and suffix) from the
// first of `folders` that holds one offering the interface `iid`; null when
// none does, with each folder's reason in `error`.
[[nodiscard]] void *loadModulePlugin(const QStringList &folders, const QString &name, const char *iid, QString &error);

template <class Interface>
[[nodiscard]] Interface *loadModulePlugin(const QStringList &folders, const QString &name, QString &error)
{
    return static_cast<Interface *>(loadModulePlugin(folders, name, qobject_interface_iid<Interface *>(), error));
}

#include "app/plugin_preload.h"

#include <QLibrary>
#include <QLibraryInfo>

namespace zk {

// In the order the loader imports them: QtQml's worker scripts, then the controls' templates, a
// large library that a bare Qt Quick app never loads. The names are those of a desktop Linux Qt;
// elsewhere plugins are named and packaged otherwise, and nothing is preloaded.
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
const QStringList PluginPreload::PLUGINS{QStringLiteral("QtQml/WorkerScript/libworkerscriptplugin.so"),
                                         QStringLiteral("QtQuick/Templates/libqtquicktemplates2plugin.so")};
#else
const QStringList PluginPreload::PLUGINS{};
#endif

PluginPreload::PluginPreload()
{
    if (PLUGINS.isEmpty())
        return;
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    _worker = std::thread([imports] {
        for (const QString &plugin : PLUGINS) {
            // Left loaded: the QML loader takes the same library when it imports the module. Every
            // symbol is bound here, so none is looked up later on the loader's thread.
            QLibrary library(imports + QLatin1Char('/') + plugin);
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            library.load();
        }
    });
}

PluginPreload::~PluginPreload()
{
    if (_worker.joinable())
        _worker.join();
}

} // namespace zk

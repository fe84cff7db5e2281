#include "app/plugin_preload.h"

#include <QLibrary>
#include <QLibraryInfo>

namespace zk {

// In the order the loader imports them: QtQml's worker scripts, then the controls' templates, a
// large library that a bare Qt Quick app never loads.
const QStringList PluginPreload::PLUGINS{QStringLiteral("QtQml/WorkerScript/libworkerscriptplugin.so"),
                                         QStringLiteral("QtQuick/Templates/libqtquicktemplates2plugin.so")};

PluginPreload::PluginPreload()
{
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

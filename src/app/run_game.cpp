#include "app/run_game.h"

#include "app/app_font.h"
#include "app/app_options.h"
#include "app/app_window.h"
#include "app/composition_root.h"
#include "app/plugin_preload.h"
#include "ui/picture_cache.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <memory>

namespace zk {

int run_game(const AppOptions &options, const std::function<void(QQuickWindow &)> &before_show)
{
    QGuiApplication::setApplicationName(QStringLiteral("zorp_kix"));
    QGuiApplication::setOrganizationName(QStringLiteral("zorp_kix"));

    const PluginPreload plugins;
    AppFontLoader font;
    // Declared before the window, which uses the services until it is gone.
    std::unique_ptr<CompositionRoot> root;
    // The window's layouts load in the background while the font and the services start.
    AppWindow window(options);
    // Drawings that are the same at every start are copied from the last start's pictures.
    PictureCache::shared().set_folder(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"),
        PictureCache::running_build());
    root = std::make_unique<CompositionRoot>(options);
    font.use();
    if (!window.start(*root))
        return 1;
    if (before_show)
        before_show(window.window());
    window.show();
    return QGuiApplication::exec();
}

} // namespace zk

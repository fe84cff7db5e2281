#include "app/app_font.h"
#include "app/app_options.h"
#include "app/composition_root.h"
#include "ui/picture_cache.h"
#include "app/app_window.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

int main(int argc, char *argv[])
{
    // Options are read before the window system is touched, so --help works without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const zk::AppOptions options = zk::AppOptions::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error), qPrintable(zk::AppOptions::usage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(zk::AppOptions::usage()), stdout);
        return 0;
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zorp_kix"));
    QGuiApplication::setOrganizationName(QStringLiteral("zorp_kix"));

    // Declared before the window, which uses the services until it is gone.
    std::unique_ptr<zk::CompositionRoot> root;
    // The window's layouts load in the background while the font and the services start.
    zk::AppWindow window(options);
    // Drawings that are the same at every start are copied from the last start's pictures.
    zk::PictureCache::shared().set_folder(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"),
        zk::PictureCache::running_build());
    zk::use_app_font();
    root = std::make_unique<zk::CompositionRoot>(options);
    if (!window.start(*root))
        return 1;
    window.show();
    return app.exec();
}

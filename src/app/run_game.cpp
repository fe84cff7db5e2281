#include "app/run_game.h"

#include "app/app_font.h"
#include "app/app_options.h"
#include "app/app_window.h"
#include "app/composition_root.h"
#include "app/plugin_preload.h"
#include "core/posix_file_system.h"
#include "services/data_folder_lock.h"
#include "ui/picture_cache.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace zk {

namespace {

// OpenAL Soft finds a build tree's alsoft.conf beside the executable; an install keeps it with the
// shared data instead, out of the bin folder, and names it here before the first device opens.
void use_installed_audio_config()
{
    const QString config = QCoreApplication::applicationDirPath() + QStringLiteral("/" ZK_DATA_FROM_BIN "/alsoft.conf");
    if (!qEnvironmentVariableIsSet("ALSOFT_CONF") && QFileInfo::exists(config))
        qputenv("ALSOFT_CONF", QFile::encodeName(config));
}

} // namespace

int run_game(const AppOptions &options, const std::function<void(QQuickWindow &)> &before_show)
{
    QGuiApplication::setApplicationName(QStringLiteral("zorp_kix"));
    QGuiApplication::setOrganizationName(QStringLiteral("zorp_kix"));
    // Names the desktop entry, and on Wayland it is the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZK_APP_ID));
    use_installed_audio_config();

    // Before anything starts: a second game on the same folder would lose the first one's rounds.
    PosixFileSystem lock_files;
    const QString data_dir = CompositionRoot::data_dir_of(options);
    const DataFolderLock lock(lock_files, data_dir);
    if (lock.state() == DataFolderLock::State::IN_USE) {
        std::fprintf(stderr, "The data folder %s is in use by another running game; close that one first.\n",
                     qPrintable(data_dir));
        return 1;
    }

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

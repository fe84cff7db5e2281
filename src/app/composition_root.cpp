#include "app/composition_root.h"

#include "core/posix_file_system.h"
#include "platform/absent_device.h"
#include "services/app_state.h"
#include "services/save_manager.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QStandardPaths>

namespace zk {

CompositionRoot::CompositionRoot(const AppOptions &options)
    : _data_dir(options.data_dir.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                    : options.data_dir)
    , _file_system(std::make_unique<PosixFileSystem>())
    // First of all services: the others read the save store while they start.
    , _save_manager(std::make_unique<SaveManager>(
          _data_dir, [] { return QDateTime::currentSecsSinceEpoch(); }, *_file_system))
    , _device(std::make_unique<AbsentDevice>())
{
    SaveManagerQml::instance = _save_manager.get();
    SaveManager *save = _save_manager.get();
    _app_state = std::make_unique<AppState>(
        [save](const QString &game_id, int level) { return save->is_level_unlocked(game_id, level); });
    AppStateQml::instance = _app_state.get();

    // Built once; every control in the display tree reads this one instance.
    _theme = build_theme();
    ThemeQml::instance = _theme.get();
}

CompositionRoot::~CompositionRoot()
{
    ThemeQml::instance = nullptr;
    AppStateQml::instance = nullptr;
    SaveManagerQml::instance = nullptr;
}

const QString &CompositionRoot::data_dir() const
{
    return _data_dir;
}

SaveManager &CompositionRoot::save_manager() const
{
    return *_save_manager;
}

Device &CompositionRoot::device() const
{
    return *_device;
}

AppState &CompositionRoot::app_state() const
{
    return *_app_state;
}

Theme &CompositionRoot::theme() const
{
    return *_theme;
}

} // namespace zk

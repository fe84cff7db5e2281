#include "app/composition_root.h"

#include "core/posix_file_system.h"
#include "services/save_manager.h"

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
{
    SaveManagerQml::instance = _save_manager.get();
}

CompositionRoot::~CompositionRoot()
{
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

} // namespace zk

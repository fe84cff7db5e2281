#include "app/composition_root.h"

#include <QStandardPaths>

namespace zk {

CompositionRoot::CompositionRoot(const AppOptions &options)
    : _data_dir(options.data_dir.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                    : options.data_dir)
{
}

CompositionRoot::~CompositionRoot() = default;

const QString &CompositionRoot::data_dir() const
{
    return _data_dir;
}

} // namespace zk

#pragma once

#include <QString>

namespace zk {

class FileSystem;

// One game per data folder: an exclusive lock on a file in the folder, held until destruction. A
// folder that cannot be opened or that the save store would refuse gets no lock file, since the
// store writes nothing there anyway.
class DataFolderLock
{
public:
    static inline const QString FILE_NAME = QStringLiteral("save.cfg.lock");

    enum class State { HELD, IN_USE, NOT_TAKEN };

    DataFolderLock(FileSystem &file_system, const QString &data_dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    State state() const { return _state; }

private:
    FileSystem &_file_system;
    State _state = State::NOT_TAKEN;
    int _fd = -1;
};

} // namespace zk

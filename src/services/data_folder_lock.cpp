/*
 * Opens the data folder, locks a file in it and keeps the descriptor until destruction, when
 * closing it gives the lock up; EWOULDBLOCK becomes IN_USE, and other failures leave NOT_TAKEN.
 */
#include "services/data_folder_lock.h"

#include "core/file_system.h"
#include "core/private_folder.h"

#include <QFile>

#include <cerrno>

namespace zk {

DataFolderLock::DataFolderLock(FileSystem &file_system, const QString &data_dir)
    : _file_system(file_system)
{
    int error = 0;
    bool refused = false;
    const auto folder = PrivateFolder::open(file_system, QFile::encodeName(data_dir), data_dir, error, refused);
    if (!folder)
        return;
    error = file_system.lock(folder->fd(), FILE_NAME, _fd);
    if (!error)
        _state = State::HELD;
    else if (error == EWOULDBLOCK)
        _state = State::IN_USE;
}

DataFolderLock::~DataFolderLock()
{
    if (_fd >= 0)
        _file_system.close(_fd);
}

} // namespace zk

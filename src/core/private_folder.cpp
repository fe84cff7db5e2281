/*
 * Opens a folder, checks it through its descriptor and writes files inside it, all by way of the
 * FileSystem passed in, which must outlive the folder because only a reference is kept. open and
 * open_sub share one pattern of open, wrap and check. replace builds on write_new, so the old file
 * stays whole until the rename.
 */
#include "core/private_folder.h"

#include "core/file_system.h"

#include <cerrno>

namespace zk {

std::shared_ptr<PrivateFolder> PrivateFolder::open(FileSystem &file_system, const QByteArray &path,
                                                   const QString &shown, int &error, bool &refused)
{
    refused = false;
    int fd = -1;
    error = file_system.open_dir(path, fd);
    // Only a missing folder is made; other errors go back to the caller with `refused` still
    // false.
    if (error == ENOENT) {
        error = file_system.make_dirs(path);
        if (!error)
            error = file_system.open_dir(path, fd);
    }
    if (error)
        return nullptr;
    // Wrapped before the check so that the destructor closes the descriptor when the check fails.
    auto folder = std::make_shared<PrivateFolder>(file_system, fd, shown);
    error = file_system.check_private_dir(fd);
    refused = error != 0;
    return error ? nullptr : folder;
}

PrivateFolder::PrivateFolder(FileSystem &file_system, int fd, QString shown)
    : _file_system(file_system)
    , _fd(fd)
    , _shown(std::move(shown))
{
}

PrivateFolder::~PrivateFolder()
{
    _file_system.close(_fd);
}

std::shared_ptr<PrivateFolder> PrivateFolder::open_sub(const QString &name, int &error, bool &refused) const
{
    refused = false;
    int fd = -1;
    error = _file_system.open_sub_dir(_fd, name, fd);
    if (error)
        return nullptr;
    auto folder = std::make_shared<PrivateFolder>(_file_system, fd, _shown + QLatin1Char('/') + name);
    error = _file_system.check_private_dir(fd);
    refused = error != 0;
    return error ? nullptr : folder;
}

int PrivateFolder::write_new(const QString &name, const QByteArray &bytes) const
{
    int fd = -1;
    int error = _file_system.open_write(_fd, name, fd);
    // Without a descriptor no file was made here, so there is nothing to close or remove and the
    // open's error stands.
    if (fd >= 0) {
        error = _file_system.write_all(fd, bytes.constData(), bytes.size());
        // A buffered write error only shows at fsync or close, before a rename makes it visible.
        if (!error)
            error = _file_system.sync(fd);
        const int closed = _file_system.close(fd);
        if (!error)
            error = closed;
        // A torn file would be taken as good if it were found later.
        if (error)
            _file_system.remove(_fd, name);
    }
    return error;
}

PrivateFolder::Replaced PrivateFolder::replace(const QString &name, const QString &temporary,
                                               const QByteArray &bytes) const
{
    Replaced replaced;
    replaced.error = write_new(temporary, bytes);
    if (!replaced.error)
        replaced.error = _file_system.rename(_fd, temporary, name);
    // Kept apart from `error` because the new content is already in place under `name` when this
    // flush fails.
    if (!replaced.error)
        replaced.sync_error = _file_system.sync_dir(_fd);
    return replaced;
}

} // namespace zk

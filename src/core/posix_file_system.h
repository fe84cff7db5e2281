/*
 * Declares the FileSystem operations over plain descriptors, each answering 0 or an errno value
 * except status, which fills a Status. Descriptors handed out by open_dir, open_sub_dir, lock and
 * open_write belong to the caller, who gives them back through close.
 */
#pragma once

#include "core/file_system.h"

namespace zk {

// The real file system through POSIX calls, relative to open folders (openat and its kin).
class PosixFileSystem : public FileSystem
{
public:
    int make_dirs(const QByteArray &path) override;
    int open_dir(const QByteArray &path, int &dir) override;
    int open_sub_dir(int dir, const QString &name, int &sub) override;
    int check_private_dir(int dir) override;
    // EWOULDBLOCK means that another holder has the lock.
    int lock(int dir, const QString &name, int &fd) override;
    Status status(int dir, const QString &name) override;
    int read_capped(int dir, const QString &name, qint64 cap, QByteArray &out) override;
    // Removes an existing `name` before creating it anew, so write to a temporary name when the
    // old content matters.
    int open_write(int dir, const QString &name, int &fd) override;
    int write_all(int fd, const char *data, qint64 size) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(int dir, const QString &from, const QString &to) override;
    int link(int dir, const QString &from, const QString &to) override;
    int copy(int dir, const QString &from, const QString &to) override;
    int sync_dir(int dir) override;
    int remove(int dir, const QString &name) override;
};

} // namespace zk

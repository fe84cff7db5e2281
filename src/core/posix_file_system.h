#pragma once

#include "core/file_system.h"

namespace zk {

// The real file system through POSIX calls.
class PosixFileSystem : public FileSystem
{
public:
    bool exists(const QString &path) override;
    Entry entry(const QString &path) override;
    int read_capped(const QString &path, qint64 cap, QByteArray &out) override;
    int make_dirs(const QString &dir) override;
    int check_private_dir(const QString &dir) override;
    int open_write(const QString &path, int &fd) override;
    int write_all(int fd, const char *data, qint64 size) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const QString &from, const QString &to) override;
    int sync_dir(const QString &dir) override;
    int remove(const QString &path) override;
};

} // namespace zk

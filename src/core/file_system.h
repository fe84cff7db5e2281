#pragma once

#include <QByteArray>
#include <QString>

namespace zk {

// The few file-system calls the save store makes, behind one seam so a test can make any of them
// fail. Every call answers 0 on success or the platform's errno value.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const QString &path) = 0;
    // Reads the whole file when it is at most `cap` bytes; a larger file answers EFBIG without
    // being read into memory.
    virtual int read_capped(const QString &path, qint64 cap, QByteArray &out) = 0;
    virtual int make_dirs(const QString &dir) = 0;
    // Creates or truncates `path` for writing; `fd` receives the descriptor.
    virtual int open_write(const QString &path, int &fd) = 0;
    // Writes all of `data`, continuing after short writes.
    virtual int write_all(int fd, const char *data, qint64 size) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const QString &from, const QString &to) = 0;
    virtual int sync_dir(const QString &dir) = 0;
    virtual int remove(const QString &path) = 0;
    // Streams `from` into `to` (created or truncated), synced and closed; a partial `to` is removed.
    virtual int copy(const QString &from, const QString &to) = 0;
};

} // namespace zk

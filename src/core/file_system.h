#pragma once

#include <QByteArray>
#include <QString>

namespace zk {

// The few file-system calls the save store makes, behind one seam so a test can make any of them
// fail. Every call that answers an int answers 0 on success or the platform's errno value.
class FileSystem
{
public:
    // What stands at a path itself; a symbolic link is OTHER, whatever it points to.
    enum class Entry { MISSING, FILE, OTHER };

    virtual ~FileSystem() = default;

    // Whether the path leads to anything, following links.
    virtual bool exists(const QString &path) = 0;
    virtual Entry entry(const QString &path) = 0;
    // Reads the whole file when it is at most `cap` bytes. A larger file answers EFBIG with its
    // first `cap` bytes in `out`; it is never read into memory whole.
    virtual int read_capped(const QString &path, qint64 cap, QByteArray &out) = 0;
    virtual int make_dirs(const QString &dir) = 0;
    // Whether only the player can change what is in `dir`: EPERM when another user owns it,
    // EACCES when its group or everyone may write to it.
    virtual int check_private_dir(const QString &dir) = 0;
    // Removes whatever entry stands at `path` (a link itself, never its target) and creates a new
    // file there for writing, mode 0600; the creation fails rather than follow a link or open an
    // entry planted in between. `fd` receives the descriptor.
    virtual int open_write(const QString &path, int &fd) = 0;
    // Writes all of `data`, continuing after short writes.
    virtual int write_all(int fd, const char *data, qint64 size) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const QString &from, const QString &to) = 0;
    virtual int sync_dir(const QString &dir) = 0;
    virtual int remove(const QString &path) = 0;
};

} // namespace zk

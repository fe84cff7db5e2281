#pragma once

#include <QByteArray>
#include <QString>

namespace zk {

// The few file-system calls the save store makes, behind one seam so a test can make any of them
// fail. Every call that answers an int answers 0 on success or the platform's errno value. A
// folder is opened once and every later call names an entry inside it by its descriptor, so the
// folder that was checked is the folder written, whatever happens to its path meanwhile.
class FileSystem
{
public:
    // What stands at a name itself; a symbolic link is OTHER, whatever it points to. UNAVAILABLE:
    // the lookup failed for another reason than the entry being absent (EIO, EACCES, ...).
    enum class Entry { MISSING, FILE, OTHER, UNAVAILABLE };
    struct Status
    {
        Entry entry = Entry::MISSING;
        int error = 0;       // the lookup's errno when UNAVAILABLE
        qint64 mtime_ns = 0; // last change, for FILE
    };

    virtual ~FileSystem() = default;

    // Creates the folder at `path` (bytes as given, never cleaned) and its missing parents, 0700.
    virtual int make_dirs(const QByteArray &path) = 0;
    // Opens the folder at `path` itself, never a link in its last part; `dir` receives it.
    virtual int open_dir(const QByteArray &path, int &dir) = 0;
    // The folder `name` inside `dir`, created 0700 when missing, opened as open_dir does.
    virtual int open_sub_dir(int dir, const QString &name, int &sub) = 0;
    // Whether only the player can change what is in the open folder: EPERM when another user owns
    // it, EACCES when its group or everyone may write to it.
    virtual int check_private_dir(int dir) = 0;
    // Holds an exclusive lock on the file `name` in `dir` (created 0600 when missing) for as long
    // as `fd` stays open; EWOULDBLOCK when another holder has it.
    virtual int lock(int dir, const QString &name, int &fd) = 0;
    virtual Status status(int dir, const QString &name) = 0;
    // Reads the whole file when it is at most `cap` bytes. A larger file answers EFBIG with its
    // first `cap` bytes in `out`; it is never read into memory whole. A link is not followed.
    virtual int read_capped(int dir, const QString &name, qint64 cap, QByteArray &out) = 0;
    // Removes whatever entry stands at `name` (a link itself, never its target) and creates a new
    // file there for writing, mode 0600; the creation fails rather than follow a link or open an
    // entry planted in between. `fd` receives the descriptor.
    virtual int open_write(int dir, const QString &name, int &fd) = 0;
    // Writes all of `data`, continuing after short writes.
    virtual int write_all(int fd, const char *data, qint64 size) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(int dir, const QString &from, const QString &to) = 0;
    // A second name for the file `from` (never a link's target); needs no space for the data.
    virtual int link(int dir, const QString &from, const QString &to) = 0;
    // A fresh 0600 file `to` holding what the file `from` holds, synced.
    virtual int copy(int dir, const QString &from, const QString &to) = 0;
    virtual int sync_dir(int dir) = 0;
    virtual int remove(int dir, const QString &name) = 0;
};

} // namespace zk

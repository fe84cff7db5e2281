#pragma once

#include "core/posix_file_system.h"

#include <QHash>

namespace zk::test {

// The real file system, except that a chosen call fails with a chosen errno.
class FaultyFileSystem : public PosixFileSystem
{
public:
    enum class Op {
        MAKE_DIRS, OPEN_DIR, SUB_DIR, CHECK_DIR, LOCK, STATUS, READ, OPEN_WRITE, WRITE, SYNC, CLOSE, RENAME,
        LINK, COPY, SYNC_DIR, REMOVE
    };

    // The `nth` call (1 = the next one) of `op` from now on fails with `error`; 0 fails every one.
    // With `name`, only calls on the entry of that name count.
    void fail(Op op, int error, int nth = 1, const QString &name = {})
    {
        _failures[op] = Failure{error, nth == 0 ? 0 : _named_calls.value({int(op), name}) + nth, name};
    }
    void heal() { _failures.clear(); }
    int calls(Op op) const { return _named_calls.value({int(op), QString()}); }

    int make_dirs(const QByteArray &path) override
    {
        if (int error = _hit(Op::MAKE_DIRS))
            return error;
        return PosixFileSystem::make_dirs(path);
    }
    int open_dir(const QByteArray &path, int &dir) override
    {
        if (int error = _hit(Op::OPEN_DIR)) {
            dir = -1;
            return error;
        }
        return PosixFileSystem::open_dir(path, dir);
    }
    int open_sub_dir(int dir, const QString &name, int &sub) override
    {
        if (int error = _hit(Op::SUB_DIR, name)) {
            sub = -1;
            return error;
        }
        return PosixFileSystem::open_sub_dir(dir, name, sub);
    }
    int check_private_dir(int dir) override
    {
        if (int error = _hit(Op::CHECK_DIR))
            return error;
        return PosixFileSystem::check_private_dir(dir);
    }
    int lock(int dir, const QString &name, int &fd) override
    {
        if (int error = _hit(Op::LOCK, name)) {
            fd = -1;
            return error;
        }
        return PosixFileSystem::lock(dir, name, fd);
    }
    // A failed lookup is not a missing entry: the double answers it as the kernel would.
    Status status(int dir, const QString &name) override
    {
        if (int error = _hit(Op::STATUS, name))
            return Status{Entry::UNAVAILABLE, error, 0};
        return PosixFileSystem::status(dir, name);
    }
    int read_capped(int dir, const QString &name, qint64 cap, QByteArray &out) override
    {
        if (int error = _hit(Op::READ, name))
            return error;
        return PosixFileSystem::read_capped(dir, name, cap, out);
    }
    int open_write(int dir, const QString &name, int &fd) override
    {
        if (int error = _hit(Op::OPEN_WRITE, name)) {
            fd = -1;
            return error;
        }
        return PosixFileSystem::open_write(dir, name, fd);
    }
    int write_all(int fd, const char *data, qint64 size) override
    {
        // A failing write still tears the file: half of it arrives.
        if (int error = _hit(Op::WRITE)) {
            PosixFileSystem::write_all(fd, data, size / 2);
            return error;
        }
        return PosixFileSystem::write_all(fd, data, size);
    }
    int sync(int fd) override
    {
        if (int error = _hit(Op::SYNC))
            return error;
        return PosixFileSystem::sync(fd);
    }
    int close(int fd) override
    {
        // The descriptor is released even when close reports an error.
        const int real = PosixFileSystem::close(fd);
        if (int error = _hit(Op::CLOSE))
            return error;
        return real;
    }
    int rename(int dir, const QString &from, const QString &to) override
    {
        if (int error = _hit(Op::RENAME, to))
            return error;
        return PosixFileSystem::rename(dir, from, to);
    }
    int link(int dir, const QString &from, const QString &to) override
    {
        if (int error = _hit(Op::LINK, to))
            return error;
        return PosixFileSystem::link(dir, from, to);
    }
    int copy(int dir, const QString &from, const QString &to) override
    {
        if (int error = _hit(Op::COPY, to))
            return error;
        return PosixFileSystem::copy(dir, from, to);
    }
    int sync_dir(int dir) override
    {
        if (int error = _hit(Op::SYNC_DIR))
            return error;
        return PosixFileSystem::sync_dir(dir);
    }
    int remove(int dir, const QString &name) override
    {
        if (int error = _hit(Op::REMOVE, name))
            return error;
        return PosixFileSystem::remove(dir, name);
    }

private:
    struct Failure
    {
        int error = 0;
        int at = 0;   // the call number that fails; 0: every call
        QString name; // empty: a call on any entry
    };

    // Counts the call for any entry and for its own entry.
    int _hit(Op op, const QString &name = {})
    {
        const int any = ++_named_calls[{int(op), QString()}];
        const int own = name.isEmpty() ? 0 : ++_named_calls[{int(op), name}];
        const auto found = _failures.constFind(op);
        if (found == _failures.constEnd())
            return 0;
        if (!found->name.isEmpty() && found->name != name)
            return 0;
        const int call = found->name.isEmpty() ? any : own;
        if (found->at != 0 && found->at != call)
            return 0;
        return found->error;
    }

    QHash<std::pair<int, QString>, int> _named_calls;
    QHash<Op, Failure> _failures;
};

} // namespace zk::test

#pragma once

#include "core/posix_file_system.h"

#include <QHash>

namespace zk::test {

// The real file system, except that a chosen call fails with a chosen errno.
class FaultyFileSystem : public PosixFileSystem
{
public:
    enum class Op { EXISTS, READ, MAKE_DIRS, CHECK_DIR, OPEN_WRITE, WRITE, SYNC, CLOSE, RENAME, SYNC_DIR, REMOVE };

    // The `nth` call (1 = the next one) of `op` from now on fails with `error`; 0 fails every one.
    void fail(Op op, int error, int nth = 1)
    {
        _failures[op] = Failure{error, nth == 0 ? 0 : _calls.value(op) + nth};
    }
    void heal() { _failures.clear(); }
    int calls(Op op) const { return _calls.value(op); }

    bool exists(const QString &path) override
    {
        return _hit(Op::EXISTS) ? false : PosixFileSystem::exists(path);
    }
    int read_capped(const QString &path, qint64 cap, QByteArray &out) override
    {
        if (int error = _hit(Op::READ))
            return error;
        return PosixFileSystem::read_capped(path, cap, out);
    }
    int make_dirs(const QString &dir) override
    {
        if (int error = _hit(Op::MAKE_DIRS))
            return error;
        return PosixFileSystem::make_dirs(dir);
    }
    int check_private_dir(const QString &dir) override
    {
        if (int error = _hit(Op::CHECK_DIR))
            return error;
        return PosixFileSystem::check_private_dir(dir);
    }
    int open_write(const QString &path, int &fd) override
    {
        if (int error = _hit(Op::OPEN_WRITE)) {
            fd = -1;
            return error;
        }
        return PosixFileSystem::open_write(path, fd);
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
    int rename(const QString &from, const QString &to) override
    {
        if (int error = _hit(Op::RENAME))
            return error;
        return PosixFileSystem::rename(from, to);
    }
    int sync_dir(const QString &dir) override
    {
        if (int error = _hit(Op::SYNC_DIR))
            return error;
        return PosixFileSystem::sync_dir(dir);
    }
    int remove(const QString &path) override
    {
        if (int error = _hit(Op::REMOVE))
            return error;
        return PosixFileSystem::remove(path);
    }

private:
    struct Failure
    {
        int error = 0;
        int at = 0; // the call number that fails; 0: every call
    };

    int _hit(Op op)
    {
        const int call = ++_calls[op];
        const auto found = _failures.constFind(op);
        if (found == _failures.constEnd() || (found->at != 0 && found->at != call))
            return 0;
        return found->error;
    }

    QHash<Op, int> _calls;
    QHash<Op, Failure> _failures;
};

} // namespace zk::test

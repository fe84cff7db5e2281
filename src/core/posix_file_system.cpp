#include "core/posix_file_system.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Retries a call that a signal interrupted.
template<typename Call>
auto retry(Call call)
{
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

} // namespace

bool PosixFileSystem::exists(const QString &path)
{
    struct stat st;
    return ::stat(native(path).constData(), &st) == 0;
}

int PosixFileSystem::read_capped(const QString &path, qint64 cap, QByteArray &out)
{
    out.clear();
    // Non-blocking so that a named pipe in the file's place cannot hang the open.
    const int fd = retry([&] { return ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0)
        return errno;
    int error = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else if (st.st_size > cap) {
        error = EFBIG;
    } else {
        // The size may change while we read, so the cap is enforced on what arrives as well.
        out.resize(qsizetype(st.st_size) + 1);
        qint64 filled = 0;
        for (;;) {
            if (filled == out.size()) {
                if (filled > cap) {
                    error = EFBIG;
                    break;
                }
                out.resize(qsizetype(qMin<qint64>(cap + 1, filled * 2 + 64)));
            }
            const ssize_t n = retry([&] { return ::read(fd, out.data() + filled, size_t(out.size() - filled)); });
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0)
                break;
            filled += n;
        }
        if (!error && filled > cap)
            error = EFBIG;
        out.resize(error ? 0 : qsizetype(filled));
    }
    ::close(fd);
    return error;
}

int PosixFileSystem::make_dirs(const QString &dir)
{
    const QByteArray path = native(dir);
    struct stat st;
    if (path.isEmpty() || ::stat(path.constData(), &st) == 0)
        return 0;
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != '/')
            continue;
        const QByteArray part = path.left(i);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

int PosixFileSystem::open_write(const QString &path, int &fd)
{
    fd = retry([&] { return ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); });
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::write_all(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = retry([&] { return ::write(fd, data, size_t(size)); });
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

int PosixFileSystem::sync(int fd)
{
    return retry([&] { return ::fsync(fd); }) == 0 ? 0 : errno;
}

int PosixFileSystem::close(int fd)
{
    // The descriptor is gone even when close reports an error, so it is never retried.
    return ::close(fd) == 0 ? 0 : errno;
}

int PosixFileSystem::rename(const QString &from, const QString &to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::sync_dir(const QString &dir)
{
    const int fd = retry([&] { return ::open(native(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return errno;
    int error = retry([&] { return ::fsync(fd); }) == 0 ? 0 : errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

int PosixFileSystem::remove(const QString &path)
{
    return ::unlink(native(path).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::copy(const QString &from, const QString &to)
{
    const int in = retry([&] { return ::open(native(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (in < 0)
        return errno;
    struct stat st;
    if (::fstat(in, &st) != 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(in);
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    int out = -1;
    int error = open_write(to, out);
    char buffer[64 * 1024];
    while (!error) {
        const ssize_t n = retry([&] { return ::read(in, buffer, sizeof buffer); });
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        error = write_all(out, buffer, n);
    }
    ::close(in);
    if (out >= 0) {
        if (!error)
            error = sync(out);
        const int closed = close(out);
        if (!error)
            error = closed;
        if (error)
            ::unlink(native(to).constData());
    }
    return error;
}

} // namespace zk

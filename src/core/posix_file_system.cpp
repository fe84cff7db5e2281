#include "core/posix_file_system.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Whether a group is the player's own: the primary group named after the player, which the
// user-private-group scheme gives every user alone, so group write there is the player's only.
bool is_private_group(gid_t gid)
{
    if (gid != ::getegid())
        return false;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> user_buffer(size > 0 ? size_t(size) : 16384);
    struct passwd user;
    struct passwd *found_user = nullptr;
    if (::getpwuid_r(::geteuid(), &user, user_buffer.data(), user_buffer.size(), &found_user) != 0 || !found_user)
        return false;
    size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> group_buffer(size > 0 ? size_t(size) : 16384);
    struct group group;
    struct group *found_group = nullptr;
    if (::getgrgid_r(gid, &group, group_buffer.data(), group_buffer.size(), &found_group) != 0 || !found_group)
        return false;
    const bool no_members = !group.gr_mem || !group.gr_mem[0];
    return found_user->pw_gid == gid && no_members && std::strcmp(group.gr_name, user.pw_name) == 0;
}

} // namespace

bool PosixFileSystem::exists(const QString &path)
{
    struct stat st;
    return ::stat(native(path).constData(), &st) == 0;
}

PosixFileSystem::Entry PosixFileSystem::entry(const QString &path)
{
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Entry::MISSING : Entry::OTHER;
    return S_ISREG(st.st_mode) ? Entry::FILE : Entry::OTHER;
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
    } else {
        // One byte past the cap tells a file at the cap from a larger one; the size may change
        // while we read, so the cap is enforced on what arrives rather than on the size seen.
        out.resize(qsizetype(std::min<qint64>(st.st_size, cap) + 1));
        qint64 filled = 0;
        for (;;) {
            if (filled == out.size()) {
                if (filled > cap)
                    break;
                out.resize(qsizetype(std::min<qint64>(cap + 1, filled * 2 + 64)));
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
        if (!error && filled > cap) {
            error = EFBIG;
            filled = cap;
        }
        out.resize(error && error != EFBIG ? 0 : qsizetype(filled));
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

int PosixFileSystem::check_private_dir(const QString &dir)
{
    struct stat st;
    if (::stat(native(dir).constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (st.st_uid != ::geteuid())
        return EPERM;
    if (st.st_mode & S_IWOTH)
        return EACCES;
    if ((st.st_mode & S_IWGRP) && !is_private_group(st.st_gid))
        return EACCES;
    return 0;
}

int PosixFileSystem::open_write(const QString &path, int &fd)
{
    const QByteArray name = native(path);
    // A stale entry goes first, so that the exclusive create below never meets a link planted
    // in its place; anything that appears in between makes the create fail instead.
    ::unlink(name.constData());
    fd = retry([&] {
        return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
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

} // namespace zk

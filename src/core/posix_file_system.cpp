/*
 * Carries out file operations through POSIX calls, mostly answering 0 or an errno value. Only
 * make_dirs and open_dir take a path; the other operations work on an open descriptor, with names
 * resolved against an open folder, so moving that folder does not change where they land.
 * O_NOFOLLOW makes an open fail when the name itself is a symbolic link. A durable replacement
 * takes open_write, write_all, sync and close on a temporary name, then rename and sync_dir.
 */
#include "core/posix_file_system.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zk {

namespace {

QByteArray native(const QString &name)
{
    return QFile::encodeName(name);
}

// Retries a call that a signal interrupted.
template<typename Call>
auto retry(Call call)
{
    // Relies on the POSIX habit of answering a negative number and setting errno. It is only for
    // calls that may be repeated as they are, which is why close stays outside it.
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
    // sysconf answers -1 when the system names no limit, hence the fallback size. The strings in
    // the found records point into these buffers, so each lookup has its own and both live until
    // the final comparison.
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
    // Anyone listed here could write through the group too, which would make it shared.
    const bool no_members = !group.gr_mem || !group.gr_mem[0];
    return found_user->pw_gid == gid && no_members && std::strcmp(group.gr_name, user.pw_name) == 0;
}

} // namespace

int PosixFileSystem::make_dirs(const QByteArray &path)
{
    struct stat st;
    // Anything already at the path ends the work here; if it is not a folder, open_dir reports
    // that through O_DIRECTORY. An empty path stands for the current folder, as in open_dir.
    if (path.isEmpty() || ::stat(path.constData(), &st) == 0)
        return 0;
    // Starting at 1 skips the empty part before a leading slash, and running up to the size itself
    // includes the last part: "/a/b" makes "/a", then "/a/b".
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != '/')
            continue;
        const QByteArray part = path.left(i);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

int PosixFileSystem::open_dir(const QByteArray &path, int &dir)
{
    dir = retry([&] {
        return ::open(path.isEmpty() ? "." : path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    return dir < 0 ? errno : 0;
}

int PosixFileSystem::open_sub_dir(int dir, const QString &name, int &sub)
{
    const QByteArray entry = native(name);
    // EEXIST is the usual case of a folder made earlier. If the name belongs to something other
    // than a folder, the open below fails.
    if (::mkdirat(dir, entry.constData(), 0700) != 0 && errno != EEXIST) {
        sub = -1;
        return errno;
    }
    sub = retry([&] { return ::openat(dir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    return sub < 0 ? errno : 0;
}

int PosixFileSystem::check_private_dir(int dir)
{
    struct stat st;
    // Asking the descriptor rather than a path judges the very folder that later calls will use.
    if (::fstat(dir, &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (st.st_uid != ::geteuid())
        return EPERM;
    if (st.st_mode & S_IWOTH)
        return EACCES;
    // A folder of mode 0770 passes only if its group is the player's own; group write for a shared
    // group is refused.
    if ((st.st_mode & S_IWGRP) && !is_private_group(st.st_gid))
        return EACCES;
    return 0;
}

int PosixFileSystem::lock(int dir, const QString &name, int &fd)
{
    fd = retry([&] {
        return ::openat(dir, native(name).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    });
    if (fd < 0)
        return errno;
    // LOCK_NB answers at once instead of waiting for another holder. The lock belongs to the open
    // file, so the caller keeps it by keeping fd open.
    if (retry([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0)
        return 0;
    // Saved before close, which may overwrite errno. Both names for a held lock become one, so
    // callers need to test only EWOULDBLOCK.
    const int error = errno == EAGAIN ? EWOULDBLOCK : errno;
    ::close(fd);
    fd = -1;
    return error;
}

PosixFileSystem::Status PosixFileSystem::status(int dir, const QString &name)
{
    struct stat st;
    Status status;
    if (::fstatat(dir, native(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // A missing entry is an ordinary answer and leaves the status at its defaults; other
        // failures are reported as UNAVAILABLE with their errno.
        if (errno != ENOENT) {
            status.entry = Entry::UNAVAILABLE;
            status.error = errno;
        }
        return status;
    }
    status.entry = S_ISREG(st.st_mode) ? Entry::FILE : Entry::OTHER;
    status.mtime_ns = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return status;
}

int PosixFileSystem::read_capped(int dir, const QString &name, qint64 cap, QByteArray &out)
{
    out.clear();
    // Non-blocking so that a named pipe in the file's place cannot hang the open.
    const int fd = retry([&] {
        return ::openat(dir, native(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    });
    // With O_NOFOLLOW a symbolic link shows up as ELOOP; it is reported as EINVAL, like the other
    // entries that are neither file nor folder.
    if (fd < 0)
        return errno == ELOOP ? EINVAL : errno;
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
                // Reached only when the file grew after fstat. With a cap of 100 and 10 bytes
                // seen, the buffer starts at 11 and grows to 86, then to 101, where a full buffer
                // proves the file too large.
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
        // After EFBIG the first `cap` bytes stay in `out`; any other error leaves it empty.
        out.resize(error && error != EFBIG ? 0 : qsizetype(filled));
    }
    ::close(fd);
    return error;
}

int PosixFileSystem::open_write(int dir, const QString &name, int &fd)
{
    const QByteArray entry = native(name);
    // A stale entry goes first, so that the exclusive create below never meets a link planted
    // in its place; anything that appears in between makes the create fail instead.
    ::unlinkat(dir, entry.constData(), 0);
    fd = retry([&] {
        return ::openat(dir, entry.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::write_all(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = retry([&] { return ::write(fd, data, size_t(size)); });
        if (n < 0)
            return errno;
        // Without this a write that accepts nothing would keep the loop running forever.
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

int PosixFileSystem::rename(int dir, const QString &from, const QString &to)
{
    return ::renameat(dir, native(from).constData(), dir, native(to).constData()) == 0 ? 0 : errno;
}

int PosixFileSystem::link(int dir, const QString &from, const QString &to)
{
    // Unlike rename, this fails with EEXIST when `to` is already there, so it cannot overwrite a
    // file.
    return ::linkat(dir, native(from).constData(), dir, native(to).constData(), 0) == 0 ? 0 : errno;
}

int PosixFileSystem::copy(int dir, const QString &from, const QString &to)
{
    // The source is opened first because open_write removes an existing `to`; a missing source
    // therefore leaves `to` untouched.
    const int in = retry([&] { return ::openat(dir, native(from).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); });
    if (in < 0)
        return errno;
    int out = -1;
    int error = open_write(dir, to, out);
    std::vector<char> buffer(64 * 1024);
    while (!error) {
        const ssize_t n = retry([&] { return ::read(in, buffer.data(), buffer.size()); });
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        error = write_all(out, buffer.data(), n);
    }
    // If open_write failed, `out` is still -1 and there is nothing to sync, close or remove.
    if (out >= 0) {
        if (!error)
            error = sync(out);
        if (::close(out) != 0 && !error)
            error = errno;
        // A partial copy must not stay behind under the final name.
        if (error)
            ::unlinkat(dir, native(to).constData(), 0);
    }
    ::close(in);
    return error;
}

int PosixFileSystem::sync_dir(int dir)
{
    // Syncing a file does not cover its name in the folder; this flush makes a rename, link or
    // removal last through a crash.
    return retry([&] { return ::fsync(dir); }) == 0 ? 0 : errno;
}

int PosixFileSystem::remove(int dir, const QString &name)
{
    return ::unlinkat(dir, native(name).constData(), 0) == 0 ? 0 : errno;
}

} // namespace zk

#include "core/posix_file_system.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// The executable links with --wrap=fsync: every fsync of the class under test lands here first,
// so the test sees which file it flushed (a flush that never happens loses the save on a power
// cut, yet leaves every file looking right while the machine stays up).
namespace {

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity &) const = default;
};

struct FsyncLog
{
    QList<Identity> flushed;
    int calls = 0;
    // The next `failures` calls fail with `error` before reaching the disk.
    int failures = 0;
    int error = 0;
};

FsyncLog fsync_log;

Identity identity_of(const struct stat &st)
{
    return {st.st_dev, st.st_ino};
}

Identity identity_of(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return identity_of(st);
}

} // namespace

extern "C" int __real_fsync(int fd);

extern "C" int __wrap_fsync(int fd)
{
    ++fsync_log.calls;
    if (fsync_log.failures > 0) {
        --fsync_log.failures;
        errno = fsync_log.error;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        fsync_log.flushed.append(identity_of(st));
    return __real_fsync(fd);
}

class TestPosixFileSystem : public QObject
{
    Q_OBJECT

    enum class Target { FILE, DIRECTORY };

private slots:
    void init() { fsync_log = {}; }

    void syncs_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("flushed");

        QTest::newRow("file flushed") << Target::FILE << 0 << 0 << 0 << 1 << true;
        QTest::newRow("file: disk error reported") << Target::FILE << 1 << EIO << EIO << 1 << false;
        QTest::newRow("file: no space reported") << Target::FILE << 1 << ENOSPC << ENOSPC << 1 << false;
        QTest::newRow("file: interrupted, then flushed") << Target::FILE << 2 << EINTR << 0 << 3 << true;
        QTest::newRow("directory flushed") << Target::DIRECTORY << 0 << 0 << 0 << 1 << true;
        QTest::newRow("directory: disk error reported") << Target::DIRECTORY << 1 << EIO << EIO << 1 << false;
        QTest::newRow("directory: interrupted, then flushed") << Target::DIRECTORY << 1 << EINTR << 0 << 2 << true;
    }

    // Each sync flushes exactly what it names, once it gets through, and hands back the errno
    // of a flush that fails.
    void syncs()
    {
        QFETCH(Target, target);
        QFETCH(int, failures);
        QFETCH(int, error);
        QFETCH(int, expected);
        QFETCH(int, calls);
        QFETCH(bool, flushed);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("save.cfg.tmp"));
        zk::PosixFileSystem files;
        int folder = -1;
        QCOMPARE(files.open_dir(QFile::encodeName(dir.path()), folder), 0);
        int fd = -1;
        QCOMPARE(files.open_write(folder, QStringLiteral("save.cfg.tmp"), fd), 0);
        const QByteArray text = "[save]\nxp=10\n";
        QCOMPARE(files.write_all(fd, text.constData(), text.size()), 0);

        fsync_log.failures = failures;
        fsync_log.error = error;
        int result = -1;
        if (target == Target::FILE) {
            result = files.sync(fd);
            QCOMPARE(files.close(fd), 0);
        } else {
            QCOMPARE(files.close(fd), 0);
            result = files.sync_dir(folder);
        }
        QCOMPARE(files.close(folder), 0);

        QCOMPARE(result, expected);
        QCOMPARE(fsync_log.calls, calls);
        const Identity named = identity_of(target == Target::FILE ? path : dir.path());
        QCOMPARE(fsync_log.flushed, flushed ? QList<Identity>{named} : QList<Identity>{});
    }

    void a_missing_directory_fails_before_any_flush()
    {
        QTemporaryDir dir;
        zk::PosixFileSystem files;
        int folder = -1;
        QCOMPARE(files.open_dir(QFile::encodeName(dir.filePath(QStringLiteral("gone"))), folder), ENOENT);
        QCOMPARE(fsync_log.calls, 0);
    }
};

QTEST_GUILESS_MAIN(TestPosixFileSystem)
#include "test_posix_file_system.moc"

// The store in a folder where someone may have planted links: it never writes through a link, and
// in a folder that another user owns or may change it neither reads nor writes anything.
//
// The player runs in a forked child. Under root (as on CI) the child becomes "nobody", so that
// "another user" is real and root's right to write anywhere does not hide a followed link.
#include "core/posix_file_system.h"
#include "services/save_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using zk::SaveManager;

namespace {

constexpr qint64 NOW = 1'800'000'000;
const QByteArray VICTIM_BYTES("ssh-ed25519 AAAA the player's own key\n");
const QByteArray UNREADABLE("[save\nxp = 5\n");

// Who the player is: this process's user, or "nobody" when the test runs as root.
struct Player
{
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    bool other_user_possible = false; // whether files can be given to a user other than the player

    static Player pick()
    {
        Player player;
        if (::geteuid() != 0)
            return player;
        if (const passwd *nobody = ::getpwnam("nobody")) {
            player.uid = nobody->pw_uid;
            player.gid = nobody->pw_gid;
            player.other_user_possible = true;
        }
        return player;
    }
};

bool give(const QString &path, uid_t uid, gid_t gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

QByteArray read_all(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void plant(const QString &target, const QString &link)
{
    QVERIFY(QFile::link(target, link));
}

struct Outcome
{
    int saved = -1; // whether the child's save_data answered true; -1: the child failed
    QByteArray log;
};

// Opens the store in `dir` as the player, saves once more and reports.
Outcome run_player(const Player &player, const QString &dir)
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_fds[0]);
        static int log_fd = pipe_fds[1];
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            const QByteArray line = message.toUtf8() + '\n';
            [[maybe_unused]] const ssize_t n = ::write(log_fd, line.constData(), size_t(line.size()));
        });
        if (::geteuid() != player.uid
            && (::setgroups(0, nullptr) != 0 || ::setgid(player.gid) != 0 || ::setuid(player.uid) != 0))
            ::_exit(3);
        zk::PosixFileSystem fs;
        SaveManager store(dir, [] { return NOW; }, fs);
        ::_exit(store.save_data() ? 0 : 1);
    }
    ::close(pipe_fds[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        outcome.log.append(buffer, n);
    ::close(pipe_fds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return outcome;
    outcome.saved = WEXITSTATUS(status) == 0 ? 1 : 0;
    return outcome;
}

} // namespace

class TestSaveFolderSafety : public QObject
{
    Q_OBJECT

private slots:
    void never_writes_outside_its_folder_data();
    void never_writes_outside_its_folder();
};

void TestSaveFolderSafety::never_writes_outside_its_folder_data()
{
    QTest::addColumn<QString>("planted");      // the entry in the data folder that is a link
    QTest::addColumn<bool>("target_exists");   // whether the link's target is a file of the player
    QTest::addColumn<bool>("corrupt_save");    // an unreadable save.cfg, so the store keeps a copy
    QTest::addColumn<bool>("foreign_owner");   // the folder belongs to another user
    QTest::addColumn<int>("mode");             // the folder's mode
    QTest::addColumn<QString>("warning");      // empty: the store saves normally

    QTest::newRow("link at the temporary file")
        << "save.cfg.tmp" << true << false << false << 0700 << QString();
    QTest::newRow("dangling link at the temporary file")
        << "save.cfg.tmp" << false << false << false << 0700 << QString();
    QTest::newRow("link at the corrupt copy")
        << "save.cfg.corrupt" << true << true << false << 0700 << QString();
    QTest::newRow("dangling link at the corrupt copy")
        << "save.cfg.corrupt" << false << true << false << 0700 << QString();
    QTest::newRow("folder of another user")
        << "save.cfg.corrupt" << false << true << true << 0755 << QStringLiteral("belongs to another user");
    QTest::newRow("folder of another user, open to all")
        << "save.cfg.tmp" << true << false << true << 0777 << QStringLiteral("belongs to another user");
    QTest::newRow("own folder writable by everyone")
        << "save.cfg.corrupt" << false << true << false << 0777 << QStringLiteral("can be changed by other users");
}

// Whatever stands in the folder, the player's files elsewhere keep their bytes and no file
// appears outside the folder; a refused folder keeps its own bytes too.
void TestSaveFolderSafety::never_writes_outside_its_folder()
{
    QFETCH(QString, planted);
    QFETCH(bool, target_exists);
    QFETCH(bool, corrupt_save);
    QFETCH(bool, foreign_owner);
    QFETCH(int, mode);
    QFETCH(QString, warning);

    const Player player = Player::pick();
    if (foreign_owner && !player.other_user_possible)
        QSKIP("A folder of another user can only be set up by root.");

    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString outside = base.filePath(QStringLiteral("home"));
    const QString dir = base.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkdir(outside) && QDir().mkdir(dir));
    const QString target = outside + QStringLiteral("/authorized_keys");
    if (target_exists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(VICTIM_BYTES);
    }
    if (corrupt_save) {
        QFile file(dir + QStringLiteral("/save.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(UNREADABLE);
    }
    plant(target, dir + QLatin1Char('/') + planted);

    // The player owns their home and its files; the planter (this process) owns the links.
    QVERIFY(give(outside, player.uid, player.gid));
    if (target_exists)
        QVERIFY(give(target, player.uid, player.gid));
    if (!foreign_owner) {
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY(give(dir + QLatin1Char('/') + name, player.uid, player.gid));
        QVERIFY(give(dir, player.uid, player.gid));
    }
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), mode_t(mode)) == 0);

    const Outcome outcome = run_player(player, dir);
    QVERIFY2(outcome.saved >= 0, outcome.log.constData());

    QCOMPARE(QFileInfo::exists(target), target_exists);
    if (target_exists)
        QCOMPARE(read_all(target), VICTIM_BYTES);
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
             target_exists ? 1 : 0);

    const QString save = dir + QStringLiteral("/save.cfg");
    if (!warning.isEmpty()) {
        QVERIFY2(outcome.log.contains(warning.toUtf8()), outcome.log.constData());
        QCOMPARE(outcome.saved, 0);
        QCOMPARE(read_all(save), corrupt_save ? UNREADABLE : QByteArray());
        QVERIFY(QFileInfo(dir + QLatin1Char('/') + planted).isSymLink());
        return;
    }
    QCOMPARE(outcome.saved, 1);
    QVERIFY(read_all(save).startsWith("[save]\nsave_version=1\n"));
    QVERIFY(!QFileInfo(save).isSymLink());
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/save.cfg.tmp")));
    if (corrupt_save) {
        const QFileInfo copy(dir + QStringLiteral("/save.cfg.corrupt"));
        QVERIFY(copy.isFile() && !copy.isSymLink());
        QCOMPARE(read_all(copy.filePath()), UNREADABLE);
        QCOMPARE(copy.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
}

QTEST_GUILESS_MAIN(TestSaveFolderSafety)
#include "test_save_folder_safety.moc"

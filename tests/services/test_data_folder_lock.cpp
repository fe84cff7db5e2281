/*
 * Checks that a save folder has one holder at a time and that locking leaves the save file alone.
 * Each row sets the folder's mode and whether a first holder exists. The test then takes a lock
 * itself and forks a child that tries the same folder. Once the holders are gone, a new child must
 * get the lock.
 */
#include "services/data_folder_lock.h"

#include "faulty_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using zk::DataFolderLock;
using State = DataFolderLock::State;

Q_DECLARE_METATYPE(DataFolderLock::State)

namespace {

// Includes hidden and system entries so that no stray file is missed, and sorts by name so that
// two listings can be compared.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Whether a separate process can take the lock on `dir` while this one holds its own.
State state_in_child(const QString &dir)
{
    const pid_t child = ::fork();
    // The child reports through its exit code, so the State values must fit into 0 to 255. It
    // leaves with _exit, which runs no exit handlers and flushes no buffers copied from the test
    // process.
    if (child == 0) {
        zk::PosixFileSystem files;
        const DataFolderLock lock(files, dir);
        ::_exit(int(lock.state()));
    }
    int status = 0;
    // A failed fork or wait, or a child that did not exit normally, is returned as NOT_TAKEN.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return State::NOT_TAKEN;
    return State(WEXITSTATUS(status));
}

} // namespace

class TestDataFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void one_game_per_folder_data();
    void one_game_per_folder();
};

void TestDataFolderLock::one_game_per_folder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("held_elsewhere");
    QTest::addColumn<State>("expected");
    QTest::addColumn<State>("second_process");

    QTest::newRow("free folder") << 0700 << false << State::HELD << State::IN_USE;
    QTest::newRow("folder in use by another game") << 0700 << true << State::IN_USE << State::IN_USE;
    QTest::newRow("folder others may change: no lock file") << 0777 << false << State::NOT_TAKEN << State::NOT_TAKEN;
}

// The second game finds the folder in use and leaves every entry as it was.
void TestDataFolderLock::one_game_per_folder()
{
    QFETCH(int, mode);
    QFETCH(bool, held_elsewhere);
    QFETCH(State, expected);
    QFETCH(State, second_process);

    QTemporaryDir base;
    const QString dir = base.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkdir(dir));
    // Sets the mode exactly, whatever the process's umask made of it in mkdir.
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), mode_t(mode)) == 0);
    QFile save(dir + QStringLiteral("/save.cfg"));
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.write("[save]\nxp = 5400\n");
    save.close();

    zk::test::FaultyFileSystem files;
    std::unique_ptr<DataFolderLock> first;
    if (held_elsewhere) {
        first = std::make_unique<DataFolderLock>(files, dir);
        QCOMPARE(first->state(), State::HELD);
    }
    const QStringList before = entries(dir);
    // Counted after the first holder was set up, so the comparison below covers only the lock
    // under test.
    const int writes = files.calls(zk::test::FaultyFileSystem::Op::OPEN_WRITE);
    {
        const DataFolderLock lock(files, dir);
        QCOMPARE(lock.state(), expected);
        QCOMPARE(state_in_child(dir), second_process);
        if (held_elsewhere)
            QCOMPARE(entries(dir), before);
    }
    QCOMPARE(files.calls(zk::test::FaultyFileSystem::Op::OPEN_WRITE), writes);
    // The lock under test is gone by now, so the free folder's row also shows that the lock file
    // stays behind after release.
    QCOMPARE(entries(dir).contains(DataFolderLock::FILE_NAME), expected != State::NOT_TAKEN || held_elsewhere);
    QVERIFY(save.open(QIODevice::ReadOnly));
    QCOMPARE(save.readAll(), QByteArray("[save]\nxp = 5400\n"));
    // Released with its holder.
    first.reset();
    // The leftover lock file does not keep a new process from taking the lock.
    if (expected != State::NOT_TAKEN)
        QCOMPARE(state_in_child(dir), State::HELD);
}

QTEST_GUILESS_MAIN(TestDataFolderLock)
#include "test_data_folder_lock.moc"

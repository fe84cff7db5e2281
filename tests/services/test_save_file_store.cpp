#include "services/save_file_store.h"

#include "faulty_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using zk::SaveFileStore;
using zk::test::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

namespace {

const QString SECTION = QStringLiteral("save");

// A store over a data directory and a file system that can fail on demand.
struct Fixture
{
    QTemporaryDir dir;
    FaultyFileSystem fs;
    SaveFileStore store{fs, SECTION};

    Fixture() { store.set_path(path()); }

    QString path(const QString &suffix = {}) const { return dir.filePath(QStringLiteral("save.cfg") + suffix); }

    void write(const QByteArray &bytes, const QString &suffix = {}) const
    {
        QFile file(path(suffix));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray read(const QString &suffix = {}) const
    {
        QFile file(path(suffix));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString &suffix = {}) const { return QFile::exists(path(suffix)); }
};

QByteArray unreadable_line(int error)
{
    return QByteArray("Save file unreadable (error ") + QByteArray::number(error)
        + "); starting fresh and keeping a copy.";
}

} // namespace

class TestSaveFileStore : public QObject
{
    Q_OBJECT

private slots:
    void hands_back_entries_it_does_not_know();
    void keeps_the_last_three_copies();
    void leaves_a_file_it_cannot_open_data();
    void leaves_a_file_it_cannot_open();
    void sets_aside_what_is_not_a_file();
    void keeps_the_bytes_when_setting_aside_fails_data();
    void keeps_the_bytes_when_setting_aside_fails();
};

// The store reads and writes bytes; what the entries mean is for its caller.
void TestSaveFileStore::hands_back_entries_it_does_not_know()
{
    Fixture f;
    const QByteArray bytes("[save]\nsave_version = 9\nno_such_field = \"x\"\n[extra]\nxp = 5\n");
    f.write(bytes);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(loaded.document);
    QCOMPARE(loaded.document->value(SECTION, QStringLiteral("no_such_field")), QVariant(QStringLiteral("x")));
    QVERIFY(!loaded.rewrite && !loaded.from_temporary);
    QCOMPARE(f.read(), bytes);

    QVERIFY(f.store.write("[save]\nanything = 1\n"));
    QCOMPARE(f.read(), QByteArray("[save]\nanything = 1\n"));
    QVERIFY(!f.exists(QStringLiteral(".tmp")));
}

// Each incident moves the older copies along, and only the fourth one back is given up.
void TestSaveFileStore::keeps_the_last_three_copies()
{
    Fixture f;
    for (int incident = 1; incident <= 4; ++incident) {
        const QByteArray bad = "[save]\nxp = " + QByteArray::number(incident) + "\nbad line " + QByteArray::number(incident) + "\n";
        f.write(bad);
        QTest::ignoreMessage(QtWarningMsg,
                             "Save file partly unreadable (error 74); keeping every readable value and a copy.");
        const SaveFileStore::Loaded loaded = f.store.load();
        QVERIFY(loaded.rewrite);
        QCOMPARE(loaded.document->value(SECTION, QStringLiteral("xp")), QVariant::fromValue(qint64(incident)));
    }
    QCOMPARE(f.read(QStringLiteral(".corrupt")), QByteArray("[save]\nxp = 4\nbad line 4\n"));
    QCOMPARE(f.read(QStringLiteral(".corrupt.1")), QByteArray("[save]\nxp = 3\nbad line 3\n"));
    QCOMPARE(f.read(QStringLiteral(".corrupt.2")), QByteArray("[save]\nxp = 2\nbad line 2\n"));
    QVERIFY(!f.exists(QStringLiteral(".corrupt.3")));
}

void TestSaveFileStore::leaves_a_file_it_cannot_open_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("permission denied") << EACCES;
    QTest::newRow("input/output error") << EIO;
}

// Progress that could not be read may still be there: nothing is written over it or beside it.
void TestSaveFileStore::leaves_a_file_it_cannot_open()
{
    QFETCH(int, error);
    Fixture f;
    const QByteArray progress("[save]\nxp = 500\nfirst_launch_unix = 5\n");
    f.write(progress);
    f.fs.fail(Op::READ, error);
    QTest::ignoreMessage(QtWarningMsg,
                         ("Save file could not be read (error " + QByteArray::number(error) + "); playing without saving.").constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(!loaded.document && !loaded.rewrite);
    QVERIFY(!f.store.saving());

    QVERIFY(!f.store.write("[save]\n"));
    QCOMPARE(f.read(), progress);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("save.cfg")});
    QCOMPARE(f.fs.calls(Op::OPEN_WRITE), 0);
}

// A pipe or a directory in the save file's place neither hangs the load nor blocks the fresh file.
void TestSaveFileStore::sets_aside_what_is_not_a_file()
{
    Fixture f;
    QVERIFY(::mkfifo(QFile::encodeName(f.path()).constData(), 0600) == 0);
    QTest::ignoreMessage(QtWarningMsg, unreadable_line(EINVAL).constData());
    QVERIFY(f.store.load().rewrite);
    QVERIFY(f.exists(QStringLiteral(".corrupt")));
    QVERIFY(!QFileInfo(f.path(QStringLiteral(".corrupt"))).isFile());
    QVERIFY(f.store.write("[save]\n"));
    QCOMPARE(f.read(), QByteArray("[save]\n"));

    QVERIFY(QFile::remove(f.path()));
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("save.cfg")));
    QTest::ignoreMessage(QtWarningMsg, unreadable_line(EISDIR).constData());
    QVERIFY(f.store.load().rewrite);
    QVERIFY(QFileInfo(f.path(QStringLiteral(".corrupt"))).isDir());
    QVERIFY(f.store.write("[save]\n"));
    QCOMPARE(f.read(), QByteArray("[save]\n"));
}

void TestSaveFileStore::keeps_the_bytes_when_setting_aside_fails_data()
{
    QTest::addColumn<bool>("move_fails");
    QTest::addColumn<bool>("bytes_kept");

    QTest::newRow("copy cannot be written: the file is moved aside") << false << true;
    QTest::newRow("copy and move fail: reported") << true << false;
}

void TestSaveFileStore::keeps_the_bytes_when_setting_aside_fails()
{
    QFETCH(bool, move_fails);
    QFETCH(bool, bytes_kept);

    Fixture f;
    const QByteArray bad("[save\nxp = 5\n");
    f.write(bad);
    f.fs.fail(Op::OPEN_WRITE, ENOSPC);
    if (move_fails)
        f.fs.fail(Op::RENAME, EACCES);

    QTest::ignoreMessage(QtWarningMsg, unreadable_line(EBADMSG).constData());
    if (!bytes_kept)
        QTest::ignoreMessage(QtWarningMsg, "Could not keep a copy of the unreadable save file (error 13).");
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(!loaded.document && loaded.rewrite);

    QCOMPARE(f.exists(QStringLiteral(".corrupt")), bytes_kept);
    if (bytes_kept)
        QCOMPARE(f.read(QStringLiteral(".corrupt")), bad);
    QVERIFY(f.store.write("[save]\n"));
    QCOMPARE(f.read(), QByteArray("[save]\n"));
}

QTEST_GUILESS_MAIN(TestSaveFileStore)
#include "test_save_file_store.moc"

/*
 * Exercises the store that loads and writes the save file as bytes, against real temporary folders
 * and a file system whose single operations can be made to fail. A typical test puts files in
 * place, arms a failure, announces the exact warning it expects, calls load and then write, and
 * finally compares what lies on disk. Load decides the rest of the run: it may hand back a
 * document, ask for a rewrite, keep a copy under a ".corrupt" name, or turn saving off so that
 * later writes are refused. The cases cover damage, unreadable or odd entries, missing files,
 * newer formats and folders that others can change.
 */
#include "services/save_file_store.h"

#include "../support/save_folder.h"
#include "faulty_file_system.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using zk::IniDocument;
using zk::SaveFileStore;
using zk::test::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

namespace {

const QString SECTION = QStringLiteral("save");

// A store over a data directory and a file system that can fail on demand.
struct Fixture : SaveFolder
{
    // The store works through this object, so it has to be declared first: members are built in
    // order of declaration. Failures armed later through fs reach the store that already exists.
    FaultyFileSystem fs;
    SaveFileStore store{fs, SECTION};

    // Setting the path loads nothing; each test prepares the folder first and calls load itself.
    Fixture() { store.set_path(path()); }

    // QFileInfo::exists() follows links and answers false for one whose target is gone, so the
    // link check is needed to count a dangling link as an entry.
    bool exists(const QString &suffix = {}) const { return QFileInfo(path(suffix)).exists() || QFileInfo(path(suffix)).isSymLink(); }

    // Sets a file's change time, seconds from now into the past.
    void age(const QString &suffix, int seconds) const
    {
        // Opened for reading and writing because plain WriteOnly would empty the file. A failed
        // QVERIFY in here returns from this helper alone, and the calling test runs on, already
        // marked as failed.
        QFile file(path(suffix));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
    }

    // System entries are included so that pipes, sockets and broken links show up too. Comparing
    // the whole list catches stray temporary files and copies that a check by name would miss.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// Warnings counted instead of printed, for loops that load hundreds of damaged files.
struct QuietWarnings
{
    // Static because a message handler is a plain function pointer: the lambda cannot capture the
    // object. The count is therefore shared, and two objects alive at once would disturb each
    // other.
    static inline int count = 0;
    QtMessageHandler previous;
    QuietWarnings()
        : previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            count += type == QtWarningMsg ? 1 : 0;
        }))
    {
        count = 0;
    }
    // Puts the former handler back even when a failed check leaves the test early; otherwise the
    // following tests would lose their messages.
    ~QuietWarnings() { qInstallMessageHandler(previous); }
};

// The warning for a save with some readable values left. Expected messages given as text must
// match in full, so a changed word in the store's log has to be changed here as well.
QByteArray partly_line(int error)
{
    return QByteArray("Save file partly unreadable (error ") + QByteArray::number(error)
        + "); keeping every readable value and a copy.";
}

bool make_socket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must be strictly shorter than sun_path: the address starts out zeroed, so the byte
    // left over ends the string. A long temporary folder path makes this answer false, which fails
    // the calling test.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // Binding is what creates the entry in the folder. It stays there after the descriptor is
    // closed, so the store later meets a socket nobody listens on.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// The counterpart of partly_line for an entry from which nothing at all could be read.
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
    void leaves_everything_when_an_entry_cannot_be_looked_up_data();
    void leaves_everything_when_an_entry_cannot_be_looked_up();
    void sets_aside_what_is_not_a_file_data();
    void sets_aside_what_is_not_a_file();
    void keeps_a_copy_without_giving_up_the_name_data();
    void keeps_a_copy_without_giving_up_the_name();
    void restores_from_the_newest_copy_when_the_file_is_gone_data();
    void restores_from_the_newest_copy_when_the_file_is_gone();
    void prefers_a_whole_temporary_file_over_a_damaged_save();
    void notices_every_single_bit_flip();
    void leaves_a_newer_versions_file_alone();
    void a_folder_flush_failure_is_no_write_failure();
    void checks_the_folder_it_writes_data();
    void checks_the_folder_it_writes();
};

// The store reads and writes bytes; what the entries mean is for its caller.
void TestSaveFileStore::hands_back_entries_it_does_not_know()
{
    Fixture f;
    // The field and the second section are unknown to the store on purpose, and there is no
    // checksum line. A file without one is still accepted as whole, with no rewrite asked for and
    // no warning.
    const QByteArray bytes("[save]\nsave_version = 1\nno_such_field = \"x\"\n[extra]\nxp = 5\n");
    f.write(bytes);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(loaded.document);
    QCOMPARE(loaded.document->value(SECTION, QStringLiteral("no_such_field")), QVariant(QStringLiteral("x")));
    QVERIFY(!loaded.rewrite && !loaded.from_temporary);
    QCOMPARE(f.read(), bytes);

    QVERIFY(f.store.write("[save]\nanything = 1\n"));
    // The caller passes the entries alone; the store appends the checksum line itself. The missing
    // ".tmp" afterwards shows that the temporary file was renamed and not left behind.
    QVERIFY(f.read().startsWith("[save]\nanything = 1\nsave_checksum="));
    QVERIFY(!f.exists(QStringLiteral(".tmp")));
    // What it wrote reads back whole.
    QVERIFY(!f.store.load().rewrite);
}

// Each incident moves the older copies along, and only the fourth one back is given up.
void TestSaveFileStore::keeps_the_last_three_copies()
{
    Fixture f;
    // Trace: incident 1 fills ".corrupt"; incident 2 moves it to ".corrupt.1"; incident 3 moves it
    // to ".corrupt.2"; incident 4 drops it. That leaves 4, 3 and 2, newest first, and no
    // ".corrupt.3".
    for (int incident = 1; incident <= 4; ++incident) {
        const QByteArray bad = "[save]\nxp = " + QByteArray::number(incident) + "\nbad line " + QByteArray::number(incident) + "\n";
        f.write(bad);
        QTest::ignoreMessage(QtWarningMsg, partly_line(EBADMSG).constData());
        const SaveFileStore::Loaded loaded = f.store.load();
        QVERIFY(loaded.rewrite);
        // The readable value survives next to the bad line, so damage costs the broken line and
        // not the whole save.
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
    // Reading fails although the file is there and whole. This differs from damage: no rewrite is
    // asked for and no copy is made, since the content is unknown.
    f.fs.fail(Op::READ, error);
    QTest::ignoreMessage(QtWarningMsg,
                         ("Save file could not be read (error " + QByteArray::number(error) + "); playing without saving.").constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(!loaded.document && !loaded.rewrite);
    QVERIFY(!f.store.saving());

    // The refusal is reported as false and happens before a file is opened for writing, as the
    // count of 0 below confirms. The folder listing shows that neither a copy nor a temporary file
    // appeared.
    QVERIFY(!f.store.write("[save]\n"));
    QCOMPARE(f.read(), progress);
    QCOMPARE(f.entries(), QStringList{QStringLiteral("save.cfg")});
    QCOMPARE(f.fs.calls(Op::OPEN_WRITE), 0);
}

void TestSaveFileStore::leaves_everything_when_an_entry_cannot_be_looked_up_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("name"); // the entry whose call fails; empty: any
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("folder_missing");
    QTest::addColumn<QByteArray>("warning");

    // The test fills in %1 with the error number and %2 with the folder, which is not known before
    // the temporary directory exists.
    const QByteArray unavailable("Save file could not be read (error %1); playing without saving.");
    QTest::newRow("save file: input/output error")
        << int(Op::STATUS) << "save.cfg" << EIO << false << unavailable;
    QTest::newRow("save file: folder not searchable")
        << int(Op::STATUS) << "save.cfg" << EACCES << false << unavailable;
    // The save file itself is fine in this row. Not knowing whether a temporary file lies beside
    // it is enough to stop, because that file might hold the later progress.
    QTest::newRow("temporary file: folder not searchable")
        << int(Op::STATUS) << "save.cfg.tmp" << EACCES << false << unavailable;
    QTest::newRow("folder cannot be opened")
        << int(Op::OPEN_DIR) << "" << EACCES << false
        << QByteArray("Save folder %2 could not be opened (error %1); playing without saving.");
    // The one row that starts without a folder, since making one is not attempted for a folder
    // that exists.
    QTest::newRow("folder cannot be made")
        << int(Op::MAKE_DIRS) << "" << EROFS << true
        << QByteArray("Save folder %2 could not be opened (error %1); playing without saving.");
}

// Only an entry known to be absent is missing. Any other failure decides the whole run at start:
// no fresh file replaces the progress, not even once access comes back.
void TestSaveFileStore::leaves_everything_when_an_entry_cannot_be_looked_up()
{
    QFETCH(int, op);
    QFETCH(QString, name);
    QFETCH(int, error);
    QFETCH(bool, folder_missing);
    QFETCH(QByteArray, warning);

    Fixture f;
    // A folder below the temporary one, so that it can be absent in one row. It replaces the path
    // the fixture has set.
    const QString folder = f.dir.filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/save.cfg");
    const QByteArray progress("[save]\ngames_played = 40\nxp = 5400\n");
    if (!folder_missing) {
        QVERIFY(QDir().mkdir(folder));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(progress);
    }
    f.store.set_path(path);
    f.fs.fail(Op(op), error, 1, name);
    QTest::ignoreMessage(QtWarningMsg,
                         warning.replace("%1", QByteArray::number(error)).replace("%2", QFile::encodeName(folder)).constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(!loaded.document && !loaded.rewrite);
    QVERIFY(!f.store.saving());
    QVERIFY(!f.store.folder());

    // Access is back from here on, yet the write must still be refused: saving stays off after a
    // failed load, or a fresh game with xp = 0 would replace the 5400 on disk.
    f.fs.heal();
    QVERIFY(!f.store.write("[save]\nxp = 0\n"));
    QCOMPARE(f.fs.calls(Op::OPEN_WRITE), 0);
    if (folder_missing) {
        // Not even the empty folder may be created by the refused write.
        QVERIFY(!QFileInfo::exists(folder));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), progress);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("save.cfg")});
}

void TestSaveFileStore::sets_aside_what_is_not_a_file_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    // The error tells the kinds apart in the log: a directory reports EISDIR, the other three
    // EINVAL. A link is rejected although its target is an ordinary, readable save.
    QTest::newRow("named pipe") << "pipe" << EINVAL;
    QTest::newRow("directory") << "directory" << EISDIR;
    QTest::newRow("unix socket") << "socket" << EINVAL;
    QTest::newRow("link to a file") << "link" << EINVAL;
}

// None of them hangs the load, blocks the fresh file or is followed.
void TestSaveFileStore::sets_aside_what_is_not_a_file()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    Fixture f;
    const QByteArray path = QFile::encodeName(f.path());
    const QString target = f.dir.filePath(QStringLiteral("elsewhere"));
    // Opening a pipe for reading normally blocks until a writer appears. None ever does here, so a
    // store that opened it that way would hang the test.
    if (kind == QLatin1String("pipe"))
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("save.cfg")));
    else if (kind == QLatin1String("socket"))
        QVERIFY(make_socket(f.path()));
    else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[save]\nxp = 9\n");
        file.close();
        QVERIFY(QFile::link(target, f.path()));
    }
    QTest::ignoreMessage(QtWarningMsg, unreadable_line(error).constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    // Nothing was readable, but unlike an entry that cannot be opened this one can be moved aside,
    // so saving stays on and a fresh file is wanted.
    QVERIFY(loaded.rewrite);
    QVERIFY(f.store.saving());
    QVERIFY(f.exists(QStringLiteral(".corrupt")));
    // isFile() follows links, so for the link row it may answer true for the target. The second
    // half accepts that case as long as the copy is still the link itself.
    QVERIFY(!QFileInfo(f.path(QStringLiteral(".corrupt"))).isFile() || QFileInfo(f.path(QStringLiteral(".corrupt"))).isSymLink());
    // The name is free or replaceable again: the fresh file lands as a regular file, not through
    // the link.
    QVERIFY(f.store.write("[save]\n"));
    QVERIFY(f.read().startsWith("[save]\nsave_checksum="));
    QVERIFY(!QFileInfo(f.path()).isSymLink());
    if (kind == QLatin1String("link")) {
        // The link's target keeps its xp = 9, so neither the load nor the write went through the
        // link.
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[save]\nxp = 9\n"));
    }
}

void TestSaveFileStore::keeps_a_copy_without_giving_up_the_name_data()
{
    QTest::addColumn<bool>("oversized");
    QTest::addColumn<bool>("copy_write_fails");
    QTest::addColumn<bool>("link_fails");
    QTest::addColumn<bool>("copy_fails");
    QTest::addColumn<bool>("kept");

    // The rows walk down the ways to keep a copy. A damaged file is copied by writing its bytes;
    // if that fails, a second link is tried, then a file copy. When all three fail, kept is false
    // and saving stops.
    QTest::newRow("full disk: a second link") << false << true << false << false << true;
    QTest::newRow("full disk, links refused: a copy") << false << true << true << false << true;
    QTest::newRow("oversized: a second link") << true << false << false << false << true;
    QTest::newRow("oversized, links refused: a copy") << true << false << true << false << true;
    QTest::newRow("no way to keep one: left alone") << false << true << true << true << false;
}

// However the copy is made, the save file keeps its name until the fresh one replaces it, so a
// kill or a failed write in between leaves it where the next start looks.
void TestSaveFileStore::keeps_a_copy_without_giving_up_the_name()
{
    QFETCH(bool, oversized);
    QFETCH(bool, copy_write_fails);
    QFETCH(bool, link_fails);
    QFETCH(bool, copy_fails);
    QFETCH(bool, kept);

    Fixture f;
    const QByteArray bad("[save]\nxp = 5\nbad line\n");
    f.write(bad);
    // 2 * 1024 * 1024 is 2097152 bytes. Growing the file fills the rest with zero bytes, so the
    // readable lines stay at the front. In the other rows the size is unchanged and the resize has
    // no effect.
    const qint64 size = oversized ? qint64(2) * 1024 * 1024 : bad.size();
    QVERIFY(QFile::resize(f.path(), size));
    const QByteArray original = f.read();
    // Failures are tied to this entry name, so writes, links and copies for other names, such as
    // the temporary file, still work.
    const QString corrupt = QStringLiteral("save.cfg.corrupt");
    if (copy_write_fails)
        f.fs.fail(Op::OPEN_WRITE, ENOSPC, 1, corrupt);
    if (link_fails)
        f.fs.fail(Op::LINK, EPERM, 1, corrupt);
    if (copy_fails)
        f.fs.fail(Op::COPY, ENOSPC, 1, corrupt);

    // The oversized file also contains the bad line, but its size decides which error is logged.
    const int code = oversized ? EFBIG : EBADMSG;
    if (kept)
        QTest::ignoreMessage(QtWarningMsg, partly_line(code).constData());
    else
        QTest::ignoreMessage(QtWarningMsg, ("Save file damaged (error " + QByteArray::number(code)
                                            + ") and no copy of it could be kept (error 28); playing without saving.")
                                               .constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(loaded.document);
    QCOMPARE(loaded.document->value(SECTION, QStringLiteral("xp")), QVariant::fromValue(qint64(5)));
    // After the load the save still stands under its own name, byte for byte. A store that renamed
    // it away would leave nothing to read here.
    QCOMPARE(f.read(), original);
    QCOMPARE(f.store.saving(), kept);
    QCOMPARE(f.read(QStringLiteral(".corrupt")), kept ? original : QByteArray());

    f.fs.heal();
    // With the disk healthy again the outcome still follows the load. With a copy kept, the fresh
    // file replaces the save and the copy keeps the old bytes; without one, the write is refused
    // and the damaged file stays as the last source of the progress.
    QCOMPARE(f.store.write("[save]\nxp = 5\n"), kept);
    QCOMPARE(f.read().startsWith("[save]\nxp = 5\nsave_checksum="), kept);
    if (kept)
        QCOMPARE(f.read(QStringLiteral(".corrupt")), original);
    else
        QCOMPARE(f.read(), original);
}

void TestSaveFileStore::restores_from_the_newest_copy_when_the_file_is_gone_data()
{
    QTest::addColumn<QByteArrayList>("files");  // suffix, bytes, age in seconds; "!" marks a whole write
    QTest::addColumn<qint64>("xp");
    QTest::addColumn<QByteArray>("warning");    // empty: none

    QByteArray restored("Save file missing; restoring every readable value from save.cfg.corrupt%1.");
    // The age decides, not the number in the name: in the second row ".corrupt.1" is 60 seconds
    // old and wins with 41 over ".corrupt" at 300 and ".corrupt.2" at 900.
    QTest::newRow("one copy set aside")
        << QByteArrayList{".corrupt", "[save]\nxp = 40\nbad\n", "60"} << qint64(40) << restored.replace("%1", "");
    QTest::newRow("the newest of three")
        << QByteArrayList{".corrupt", "[save]\nxp = 40\n", "300", ".corrupt.1", "[save]\nxp = 41\n", "60",
                          ".corrupt.2", "[save]\nxp = 39\n", "900"}
        << qint64(41) << QByteArray("Save file missing; restoring every readable value from save.cfg.corrupt.1.");
    // A temporary file carrying a valid checksum is a finished write that missed its rename, so
    // using it is normal and logs nothing. In the next row the ages are swapped and the copy wins
    // despite that.
    QTest::newRow("a whole temporary file newer than the copy")
        << QByteArrayList{".corrupt", "[save]\nxp = 40\n", "300", ".tmp", "!xp = 42\n", "60"} << qint64(42)
        << QByteArray();
    QTest::newRow("a copy newer than the temporary file")
        << QByteArrayList{".corrupt", "[save]\nxp = 43\n", "60", ".tmp", "!xp = 42\n", "300"} << qint64(43)
        << QByteArray("Save file missing; restoring every readable value from save.cfg.corrupt.");
}

// A save file renamed away by an earlier version, or deleted, leaves copies behind; the start
// picks the newest instead of a fresh game.
void TestSaveFileStore::restores_from_the_newest_copy_when_the_file_is_gone()
{
    QFETCH(QByteArrayList, files);
    QFETCH(qint64, xp);
    QFETCH(QByteArray, warning);

    Fixture f;
    // Three list items describe one file, hence the step of 3; the bound i + 2 keeps an incomplete
    // last group from being read past the end.
    for (qsizetype i = 0; i + 2 < files.size(); i += 3) {
        const QString suffix = QString::fromLatin1(files[i]);
        QByteArray bytes = files[i + 1];
        if (bytes.startsWith('!'))
            bytes = SaveFileStore::with_checksum("[save]\n" + bytes.sliced(1));
        f.write(bytes, suffix);
        // Has to follow the write, which sets the modification time to now.
        f.age(suffix, files[i + 2].toInt());
    }
    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    else
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(loaded.document);
    QCOMPARE(loaded.document->value(SECTION, QStringLiteral("xp")), QVariant::fromValue(xp));
    // The two flags are opposites in these rows: values taken from a copy must be written out
    // again, while a whole temporary file is used as it is.
    QCOMPARE(loaded.rewrite, !warning.isEmpty());
    QCOMPARE(loaded.from_temporary, warning.isEmpty());
    // The copies stay as they were.
    for (qsizetype i = 0; i + 2 < files.size(); i += 3) {
        // The temporary file is left out because its row holds the "!" shorthand, not the bytes
        // that were written.
        if (files[i] != ".tmp")
            QCOMPARE(f.read(QString::fromLatin1(files[i])), files[i + 1]);
    }
}

// A damaged save beside the whole file of a later write that never got renamed: the later one.
void TestSaveFileStore::prefers_a_whole_temporary_file_over_a_damaged_save()
{
    Fixture f;
    // The digit is changed after the checksum was computed over 5400, so the line still parses as
    // 5401 and the checksum alone gives the damage away.
    const QByteArray damaged = SaveFileStore::with_checksum("[save]\nxp = 5400\n").replace("5400", "5401");
    f.write(damaged);
    // Makes the temporary file the newer of the two by about a minute.
    f.age(QString(), 60);
    f.write(SaveFileStore::with_checksum("[save]\nxp = 5500\n"), QStringLiteral(".tmp"));
    // The damaged save is still reported and copied although the values come from elsewhere: 5500
    // from the temporary file, not 5401.
    QTest::ignoreMessage(QtWarningMsg, partly_line(EBADMSG).constData());
    const SaveFileStore::Loaded loaded = f.store.load();
    QVERIFY(loaded.document && loaded.rewrite);
    QCOMPARE(loaded.document->value(SECTION, QStringLiteral("xp")), QVariant::fromValue(qint64(5500)));
    QCOMPARE(f.read(QStringLiteral(".corrupt")), damaged);
}

// Any one flipped bit anywhere in a written save is noticed (a copy is kept and the file written
// again) or changes no value: a flip inside the checksum line's own name leaves every value whole.
void TestSaveFileStore::notices_every_single_bit_flip()
{
    Fixture f;
    // Loading comes before the first write, as in the other tests, because load settles whether
    // this store may write.
    f.store.load();
    const QStringList keys{QStringLiteral("save_version"), QStringLiteral("games_played"), QStringLiteral("xp"),
                           QStringLiteral("nickname")};
    QVERIFY(f.store.write("[save]\nsave_version=1\ngames_played=40\nxp=5400\nnickname=\"Ace\"\n"));
    const QByteArray whole = f.read();
    // A copy of the document, taken because the result it came from is gone at the end of the
    // statement. It is the reference for the flips that go unnoticed.
    const IniDocument written = *f.store.load().document;
    QuietWarnings quiet;
    QStringList missed;
    int noticed = 0;
    // Eight loads for each byte of the file. One flip at a time, always from the whole bytes, so
    // that damage does not add up.
    for (qsizetype at = 0; at < whole.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = whole;
            flipped[at] = char(flipped[at] ^ (1 << bit));
            f.write(flipped);
            const SaveFileStore::Loaded loaded = f.store.load();
            // A requested rewrite means the flip was detected, and the values are not compared any
            // more. Without one, each key must read as it was written, or the flip slipped
            // through.
            if (loaded.rewrite) {
                ++noticed;
                continue;
            }
            for (const QString &key : keys) {
                if (!loaded.document || loaded.document->value(SECTION, key) != written.value(SECTION, key))
                    missed << QStringLiteral("byte %1 bit %2: %3").arg(at).arg(bit).arg(key);
            }
        }
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char(0x3b))));
    // The total of warnings has to match the flips noticed, so neither silent repairs nor warnings
    // about files taken as whole pass.
    QCOMPARE(QuietWarnings::count, noticed);
    // Only the checksum line's name carries no value.
    QVERIFY(noticed >= (whole.size() - int(SaveFileStore::CHECKSUM_KEY.size())) * 8);
}

// A save of a later build is neither read as this one's nor rewritten in this one's format.
void TestSaveFileStore::leaves_a_newer_versions_file_alone()
{
    Fixture f;
    // A second store on the same file system, this one told the name of the version entry and 1 as
    // the highest version it knows. The fixture's own store has no version to compare.
    SaveFileStore store{f.fs, SECTION, QStringLiteral("save_version"), 1};
    store.set_path(f.path());
    // The checksum is valid, so the version 2 is the sole reason to turn the file down; damage
    // plays no part in this test.
    const QByteArray newer = SaveFileStore::with_checksum("[save]\nsave_version=2\nxp=5400\nmeaning_changed=1\n");
    f.write(newer);
    QTest::ignoreMessage(QtWarningMsg, "Save file made by a newer version of the game; playing without saving.");
    const SaveFileStore::Loaded loaded = store.load();
    QVERIFY(!loaded.document && !loaded.rewrite);
    QVERIFY(!store.saving());
    QVERIFY(!store.write("[save]\nsave_version=1\n"));
    QCOMPARE(f.read(), newer);
    // No copy is made either, since nothing is about to replace the file.
    QCOMPARE(f.entries(), QStringList{QStringLiteral("save.cfg")});
}

// Once the fresh file is renamed into place the write has happened; only the flush that makes
// the rename survive a power cut failed, and the log says just that.
void TestSaveFileStore::a_folder_flush_failure_is_no_write_failure()
{
    Fixture f;
    f.store.load();
    // Armed after the load, so the flush that follows the rename is the step that fails.
    f.fs.fail(Op::SYNC_DIR, EIO);
    QTest::ignoreMessage(QtWarningMsg, "Save file written, but its folder could not be flushed (error 5).");
    // Guards against a second, contradicting message: the write answers true and must not be
    // logged as failed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not write")));
    QVERIFY(f.store.write("[save]\nxp = 9\n"));
    QVERIFY(f.read().startsWith("[save]\nxp = 9\n"));
}

void TestSaveFileStore::checks_the_folder_it_writes_data()
{
    QTest::addColumn<QString>("data_dir");  // under the fixture's folder
    QTest::addColumn<QString>("written");   // where the save lands; empty: nowhere
    QTest::addColumn<QByteArray>("warning");

    // "hop" links to "open/inner": the kernel takes "hop/.." to "open", which everyone may change,
    // while the cleaned text names the private fixture folder.
    QTest::newRow("parent step through a link")
        << "hop/.." << "" << QByteArray("Save folder %1/hop/.. can be changed by other users; playing without saving.");
    // Error 20 is ENOTDIR on Linux: the last part of the path is not followed when it is a link,
    // and a link is no folder.
    QTest::newRow("link as the folder itself")
        << "hop" << "" << QByteArray("Save folder %1/hop could not be opened (error 20); playing without saving.");
    QTest::newRow("plain private folder") << "mine" << "mine/save.cfg" << QByteArray();
    // Parent steps are not refused as such; this one stays among folders that other users cannot
    // change.
    QTest::newRow("parent step inside private folders") << "mine/../mine" << "mine/save.cfg" << QByteArray();
}

// The folder checked is the one the kernel opens, and every write goes into that open folder.
void TestSaveFileStore::checks_the_folder_it_writes()
{
    QFETCH(QString, data_dir);
    QFETCH(QString, written);
    QFETCH(QByteArray, warning);

    Fixture f;
    const QString base = f.dir.path();
    QVERIFY(QDir(base).mkpath(QStringLiteral("open/inner")) && QDir(base).mkdir(QStringLiteral("mine")));
    // Set explicitly because the mode given to a new folder is narrowed by the process's umask,
    // which would usually leave it closed to others.
    QVERIFY(::chmod(QFile::encodeName(base + QStringLiteral("/open")).constData(), 0777) == 0);
    QVERIFY(QFile::link(base + QStringLiteral("/open/inner"), base + QStringLiteral("/hop")));

    // Joined as plain text. Cleaning the path would turn "hop/.." into the base folder and lose
    // the case this test is about.
    f.store.set_path(base + QLatin1Char('/') + data_dir + QStringLiteral("/save.cfg"));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.replace("%1", QFile::encodeName(base)).constData());
    f.store.load();
    QCOMPARE(f.store.write("[save]\nxp = 1\n"), !written.isEmpty());
    // The three wrong places a save could land: where the kernel takes "hop/..", where the link
    // points, and where the cleaned text points. They must stay empty in the accepted rows too.
    QCOMPARE(QFileInfo::exists(base + QStringLiteral("/open/save.cfg")), false);
    QCOMPARE(QFileInfo::exists(base + QStringLiteral("/open/inner/save.cfg")), false);
    QCOMPARE(QFileInfo::exists(base + QStringLiteral("/save.cfg")), false);
    if (!written.isEmpty())
        QVERIFY(QFileInfo::exists(base + QLatin1Char('/') + written));
}

QTEST_GUILESS_MAIN(TestSaveFileStore)
#include "test_save_file_store.moc"

/*
 * Drives the save store against real files in a temporary folder and checks both what it answers
 * and the bytes it leaves on disk. A test typically plants files, opens a store through the
 * fixture, acts on it, then opens a second store on the same folder to play the next launch.
 * Stores opened from one fixture share its clock and its file system, so a test can move time or
 * make a chosen step fail while a store is alive. Expected log messages have to be announced
 * before the call that logs them, because loading happens as soon as a store is constructed.
 */
#include "services/save_manager.h"

#include "core/ini_document.h"
#include "core/save_key.h"
#include "core/save_schema.h"

#include "../support/save_folder.h"
#include "faulty_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

using zk::SaveField;
using zk::SaveManager;
using zk::SaveSchema;
namespace save_key = zk::save_key;
using zk::test::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

// Test data columns are held as QVariant, so the operation has to be a metatype before the table
// of failing steps can carry it.
Q_DECLARE_METATYPE(Op)

namespace {

// Several expected texts and rows spell this number out or sit close to it, such as
// first_launch_unix=1800000000 and the anchors 1799999900 and 1800000500. Changing it means
// changing those too.
constexpr qint64 NOW = 1'800'000'000;

// Wraps a number as qint64, the type the store answers for its number fields. A plain int in an
// expected value would fail in same(), which compares types as well.
QVariant whole(qint64 value)
{
    return QVariant::fromValue(value);
}

// A data directory, a file system that can fail on demand and a clock that stands still.
struct Fixture : SaveFolder
{
    // Shared by the stores this fixture opens, so a failure set here hits whichever of them writes
    // next, and the call counts add up over them.
    FaultyFileSystem fs;
    // The clock reads this on each call, so a test can change it before opening a store or while
    // one is open.
    qint64 now = NOW;

    // Loads from disk anew on each call. A second call while the first store is still alive shows
    // what the next launch would see, without the first store's memory.
    std::unique_ptr<SaveManager> open()
    {
        // The clock captures this fixture by pointer, so the fixture must outlive the store and
        // must not be moved. Declaring the fixture first in a test ensures it, since locals are
        // destroyed in reverse order.
        return std::make_unique<SaveManager>(dir.path(), [this] { return now; }, fs);
    }

    bool exists(const QString &suffix = {}) const { return QFile::exists(path(suffix)); }
};

// QVariant's == converts between number types, so an int 5 equals a qint64 5. Comparing the type
// ids first catches a field that comes back with the right value in the wrong type.
bool same(const QVariant &actual, const QVariant &expected)
{
    return actual.typeId() == expected.typeId() && actual == expected;
}

// These helpers build the complete message, because ignoreMessage matches the whole text, and a
// test fails if an announced message never arrives. A changed wording in the store has to be
// changed here as well.
QByteArray unreadable_line(int error)
{
    return QByteArray("Save file unreadable (error ") + QByteArray::number(error)
        + "); starting fresh and keeping a copy.";
}

// Logged when at least part of the file could be used, in contrast to the line above, which goes
// with a file that gave nothing.
QByteArray partly_line(int error)
{
    return QByteArray("Save file partly unreadable (error ") + QByteArray::number(error)
        + "); keeping every readable value and a copy.";
}

// Expected as a critical message, while the two load messages are warnings, so failOnWarning does
// not cover it.
QByteArray write_error_line(int error)
{
    return QByteArray("Could not write save file (error ") + QByteArray::number(error) + ").";
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data runs before its namesake and
// fills the table; the namesake then runs once per row and reads the columns with QFETCH by name,
// so column names and variable names must match. Each test builds its own folder, so the order of
// the slots does not matter.
class TestSaveManager : public QObject
{
    Q_OBJECT

private slots:
    void writes_the_file_format();
    void loads_plain_files_without_warning_data();
    void loads_plain_files_without_warning();
    void loads_a_save_written_before_the_histories();
    void salvages_damaged_files_data();
    void salvages_damaged_files();
    void loads_the_file_an_interrupted_write_left_data();
    void loads_the_file_an_interrupted_write_left();
    void sets_aside_a_temporary_entry_that_is_not_a_file_data();
    void sets_aside_a_temporary_entry_that_is_not_a_file();
    void failed_writes_keep_the_previous_file_data();
    void failed_writes_keep_the_previous_file();
    void creates_the_data_directory();
    void anchors_the_first_launch_data();
    void anchors_the_first_launch();
    void reset_clears_the_anchor_until_the_next_load();
    void set_value_validates_saves_and_signals_data();
    void set_value_validates_saves_and_signals();
    void set_value_refuses_unknown_keys();
    void use_path_switches_files();
    void answers_each_games_ladder_from_its_fields_data();
    void answers_each_games_ladder_from_its_fields();
    void round_trips_random_stores();
};

// Pins the file byte for byte: the order of the keys, bare numbers and booleans, quoted text, and
// defaults written out even when nothing was set. A new field or a changed default has to be
// entered here too.
void TestSaveManager::writes_the_file_format()
{
    Fixture f;
    auto store = f.open();
    // Setting a value saves at once, so the file can be read below without a separate save.
    store->set_value(save_key::NICKNAME, QStringLiteral("Ace"));
    store->set_value(QStringLiteral("fast_tap_stars"), QStringLiteral("321"));
    const QByteArray bytes = f.read();
    // The checksum depends on the bytes before it, so the file is split here: the head is compared
    // exactly, the tail only by its form.
    const qsizetype checksum_at = bytes.lastIndexOf("save_checksum=");
    QCOMPARE(bytes.first(checksum_at), QByteArray("[save]\n"
                                  "save_version=1\n"
                                  "sound_enabled=true\n"
                                  "vibration_enabled=true\n"
                                  "fast_tap_best=0\n"
                                  "reaction_best_ms=0\n"
                                  "number_rush_best_score=0\n"
                                  "number_rush_best_time_ms=0\n"
                                  "number_rush_best_mistakes=0\n"
                                  "games_played=0\n"
                                  "fast_tap_stars=\"321\"\n"
                                  "reaction_test_stars=\"\"\n"
                                  "number_rush_stars=\"\"\n"
                                  "fast_tap_unlocked=1\n"
                                  "reaction_test_unlocked=1\n"
                                  "number_rush_unlocked=1\n"
                                  "nickname=\"Ace\"\n"
                                  "avatar=0\n"
                                  "xp=0\n"
                                  "badges=\"\"\n"
                                  "shares=0\n"
                                  "fast_tap_rounds=0\n"
                                  "reaction_test_rounds=0\n"
                                  "number_rush_rounds=0\n"
                                  "first_launch_unix=1800000000\n"
                                  "fast_tap_history=\"\"\n"
                                  "reaction_test_history=\"\"\n"
                                  "number_rush_history=\"\"\n"));
    // Last, the checksum of every byte above it.
    QVERIFY(QRegularExpression(QStringLiteral("^save_checksum=[0-9]+\n$"))
                .match(QString::fromLatin1(bytes.sliced(checksum_at)))
                .hasMatch());
}

// Files that are unusual but not damaged. None of them carries a checksum, so a missing one must
// not count as damage.
void TestSaveManager::loads_plain_files_without_warning_data()
{
    QTest::addColumn<QByteArray>("text");
    // A file of zero bytes counts as a fresh start, whereas one holding only a comment is reported
    // as unreadable in the salvage table.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("section only") << QByteArray("[save]\n");
    QTest::newRow("unknown keys and an earlier version") << QByteArray("[save]\nsave_version = 0\nlegacy = 3\n");
    // The xp entry stands under a different section, so the store must still answer the default
    // for xp.
    QTest::newRow("other sections beside") << QByteArray("[extra]\nxp = 5\n[save]\n");
}

void TestSaveManager::loads_plain_files_without_warning()
{
    QFETCH(QByteArray, text);
    Fixture f;
    f.write(text);
    // Has to be set before the store is opened, since loading is the step that could warn.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    auto store = f.open();
    for (const SaveField &field : SaveSchema::fields()) {
        // The first launch is left out because opening the store has already anchored it to the
        // clock, so it no longer holds its default.
        if (field.key != save_key::FIRST_LAUNCH_UNIX)
            QVERIFY2(same(store->get_value(field.key), SaveSchema::default_value(field)), qPrintable(field.key));
    }
    QVERIFY(!f.exists(QStringLiteral(".corrupt")));
}

// A file from the build before the round histories: every value as it was, the histories empty,
// and the next file holds both.
void TestSaveManager::loads_a_save_written_before_the_histories()
{
    // The first launch lies 50 seconds before the clock. A later one would be anchored anew on
    // load and the comparison would fail.
    const QVariantMap old_values{
        {QStringLiteral("sound_enabled"), false},
        {QStringLiteral("fast_tap_best"), whole(87)},
        {QStringLiteral("reaction_best_ms"), whole(231)},
        {QStringLiteral("number_rush_best_score"), whole(812)},
        {QStringLiteral("number_rush_best_time_ms"), whole(18'340)},
        {QStringLiteral("number_rush_best_mistakes"), whole(2)},
        {QStringLiteral("games_played"), whole(1342)},
        {QStringLiteral("fast_tap_stars"), QStringLiteral("3332")},
        {QStringLiteral("fast_tap_unlocked"), whole(5)},
        {QStringLiteral("nickname"), QStringLiteral("Ace Pilot")},
        {QStringLiteral("badges"), QStringLiteral("first_round,rounds_10")},
        {QStringLiteral("number_rush_rounds"), whole(329)},
        {QStringLiteral("first_launch_unix"), whole(NOW - 50)},
    };
    zk::IniDocument old_file;
    // The present format also writes version 1, so the version does not tell the two builds apart;
    // the histories have to be recognised as missing by their keys.
    old_file.set_value(SaveSchema::SECTION, SaveSchema::VERSION_KEY, 1);
    for (auto it = old_values.cbegin(); it != old_values.cend(); ++it)
        old_file.set_value(SaveSchema::SECTION, it.key(), it.value());
    Fixture f;
    f.write(old_file.serialize());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    auto store = f.open();
    for (auto it = old_values.cbegin(); it != old_values.cend(); ++it)
        QVERIFY2(same(store->get_value(it.key()), it.value()), qPrintable(it.key()));
    // An absent history must answer an empty string, not an invalid QVariant.
    for (const char *key : {"fast_tap_history", "reaction_test_history", "number_rush_history"})
        QCOMPARE(store->get_value(QLatin1String(key)), QVariant(QString()));
    // xp is not among the old values, so this save rewrites the file while the loop below can
    // still compare each old value unchanged.
    store->set_value(save_key::XP, 5);
    auto reloaded = f.open();
    for (auto it = old_values.cbegin(); it != old_values.cend(); ++it)
        QVERIFY2(same(reloaded->get_value(it.key()), it.value()), qPrintable(it.key()));
    QVERIFY(f.read().contains("\nnumber_rush_history=\"\"\n"));
}

// Each row gives damaged or odd bytes and what must be rescued from them. EBADMSG stands for
// content that does not parse, EFBIG for a file over the size the store will read; the message
// also tells whether anything could be used.
void TestSaveManager::salvages_damaged_files_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("size"); // above 0: `text` is the head of a sparse file of this size
    QTest::addColumn<qint64>("xp");
    QTest::addColumn<qint64>("avatar");
    QTest::addColumn<QByteArray>("warning"); // empty: loads without a warning and keeps no copy

    const QByteArray partly = partly_line(EBADMSG);
    QTest::newRow("stray line")
        << QByteArray("[save]\nxp = 5\nthis is no entry\navatar = 3\n") << qint64(0) << qint64(5) << qint64(3) << partly;
    // The length is passed explicitly because the constructor would otherwise stop at the embedded
    // NUL and drop the avatar line.
    QTest::newRow("NUL byte")
        << QByteArray("[save]\nxp = 5\nnick\0name = 1\navatar = 3\n", 40) << qint64(0) << qint64(5) << qint64(3) << partly;
    QTest::newRow("CR-only line ends")
        << QByteArray("[save]\rxp = 5\ravatar = 3\r") << qint64(0) << qint64(5) << qint64(3) << QByteArray();
    QTest::newRow("CRLF line ends")
        << QByteArray("[save]\r\nxp = 5\r\navatar = 3\r\n") << qint64(0) << qint64(5) << qint64(3) << QByteArray();
    // The last line has no "=", so it is no entry; the complete lines before it are kept.
    QTest::newRow("truncated line")
        << QByteArray("[save]\nxp = 5\navatar = 3\nfast_tap_be") << qint64(0) << qint64(5) << qint64(3) << partly;
    // Once a later header is broken, nobody can tell which section the entries below it belong to,
    // so avatar falls back to 0 while xp, read before it, stays 5.
    QTest::newRow("entries under a broken section header")
        << QByteArray("[save]\nxp = 5\n[sa ve]\navatar = 3\n") << qint64(0) << qint64(5) << qint64(0) << partly;
    // The head is parsed although the file is too large, so both values survive and only the
    // warning carries EFBIG.
    QTest::newRow("2 MiB with a valid head")
        << QByteArray("[save]\nxp = 5\navatar = 3\n") << qint64(2) * 1024 * 1024 << qint64(5) << qint64(3)
        << partly_line(EFBIG);
    // A broken header at the very start is different from one further down: the entries after it
    // are still taken as the save section.
    QTest::newRow("broken section header first")
        << QByteArray("[save\nxp = 5\n") << qint64(0) << qint64(5) << qint64(0) << partly;
    QTest::newRow("flipped byte in the header")
        << QByteArray("[sav\xe5]\nxp = 5\navatar = 3\n") << qint64(0) << qint64(5) << qint64(3) << partly;
    // Without a line end, 54 may be the beginning of a longer number such as 540. The value is
    // dropped and xp is 0, not 54.
    QTest::newRow("cut inside the last value")
        << QByteArray("[save]\navatar = 3\nxp = 54") << qint64(0) << qint64(0) << qint64(3) << partly;
    QTest::newRow("binary")
        << QByteArray("\x89PNG\r\n\x1a\n\x00\x01\x02\xff", 12) << qint64(0) << qint64(0) << qint64(0)
        << unreadable_line(EBADMSG);
    // Well-formed, but with nothing for the store to use, so it is treated like a file that cannot
    // be read.
    QTest::newRow("no save section")
        << QByteArray("[other]\nxp = 5\n") << qint64(0) << qint64(0) << qint64(0) << unreadable_line(EBADMSG);
    QTest::newRow("comments only")
        << QByteArray("; nothing\n") << qint64(0) << qint64(0) << qint64(0) << unreadable_line(EBADMSG);
    // The file is sparse, so the row costs hardly any disk space; the zero bytes yield no entry at
    // all.
    QTest::newRow("100 MB of nothing")
        << QByteArray() << qint64(100) * 1024 * 1024 << qint64(0) << qint64(0) << unreadable_line(EFBIG);
}

// Every readable field survives; the bytes survive as ".corrupt" beside the older copy, and the
// file is rewritten from what was read.
void TestSaveManager::salvages_damaged_files()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, size);
    QFETCH(qint64, xp);
    QFETCH(qint64, avatar);
    QFETCH(QByteArray, warning);

    Fixture f;
    // The text is written first and the file extended afterwards, which leaves the text as the
    // head and zero bytes behind it.
    f.write(text);
    if (size > 0)
        QVERIFY(QFile::resize(f.path(), size));
    // Planted so that a second damaged file can be shown not to overwrite the copy kept from an
    // earlier one.
    f.write("an older copy", QStringLiteral(".corrupt"));

    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    else
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    auto store = f.open();

    QCOMPARE(store->get_value(save_key::XP), whole(xp));
    QCOMPARE(store->get_value(save_key::AVATAR), whole(avatar));
    // No row holds a first launch, so it is anchored to the clock even when the rest of the file
    // was rescued.
    QCOMPARE(store->get_value(save_key::FIRST_LAUNCH_UNIX), whole(NOW));
    if (warning.isEmpty()) {
        // A clean load must not touch the older copy, neither replacing it nor moving it to
        // ".corrupt.1".
        QCOMPARE(f.read(QStringLiteral(".corrupt")), QByteArray("an older copy"));
        QVERIFY(!f.exists(QStringLiteral(".corrupt.1")));
        return;
    }
    // The older copy moves on to ".corrupt.1" and the new one takes the plain ".corrupt" name.
    QCOMPARE(f.read(QStringLiteral(".corrupt.1")), QByteArray("an older copy"));
    // For the large files the size is compared instead of the bytes, so that 100 MB need not be
    // read into memory.
    if (size > 0)
        QCOMPARE(QFileInfo(f.path(QStringLiteral(".corrupt"))).size(), size);
    else
        QCOMPARE(f.read(QStringLiteral(".corrupt")), text);
    const QByteArray fresh = f.read();
    QVERIFY(fresh.startsWith("[save]\nsave_version=1\n"));
    QVERIFY(fresh.contains("\nsave_checksum="));
    QVERIFY(fresh.contains("\nxp=" + QByteArray::number(xp) + "\n"));
    QVERIFY(fresh.contains("\navatar=" + QByteArray::number(avatar) + "\n"));
    // Rewritten once, it loads cleanly the next time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Without the rewrite, the damaged file would warn again here and make another copy on each
    // launch.
    QCOMPARE(f.open()->get_value(save_key::XP), whole(xp));
}

// A whole file as the store writes it, with "xp" at `xp`.
QByteArray complete_file(qint64 xp)
{
    // A separate fixture, so that making these bytes leaves nothing in the folder under test. Its
    // first launch is anchored at the same clock time, so loading them later needs no new anchor.
    Fixture other;
    other.open()->set_value(save_key::XP, xp);
    return other.read();
}

void TestSaveManager::loads_the_file_an_interrupted_write_left_data()
{
    QTest::addColumn<QByteArray>("save_file"); // empty: none
    QTest::addColumn<QByteArray>("leftover");
    QTest::addColumn<qint64>("expected_xp");
    QTest::addColumn<QByteArray>("warning");

    // It holds a first launch on purpose. Without one, loading would write the anchor, and that
    // save would hide what became of the leftover itself.
    const QByteArray part("[save]\nxp = 2\nfirst_launch_unix = 5\n");
    QTest::newRow("save file wins over a leftover")
        << QByteArray("[save]\nxp = 1\nfirst_launch_unix = 5\n") << part << qint64(1) << QByteArray();
    QTest::newRow("complete leftover stands in for a missing save file")
        << QByteArray() << complete_file(2) << qint64(2) << QByteArray();
    // Cut exactly between two lines, the text looks like a valid shorter file, so it loads without
    // a warning.
    QTest::newRow("leftover cut at a line end")
        << QByteArray() << part << qint64(2) << QByteArray();
    // The line "avatar = 1" has no line end and may be incomplete, so avatar stays 0 while the
    // lines before it count.
    QTest::newRow("leftover cut inside a line")
        << QByteArray() << part + "avatar = 1" << qint64(2) << partly_line(EBADMSG);
}

// A leftover that stands in for the save file becomes the save file at once, so the next write
// never truncates the only copy of the progress.
void TestSaveManager::loads_the_file_an_interrupted_write_left()
{
    QFETCH(QByteArray, save_file);
    QFETCH(QByteArray, leftover);
    QFETCH(qint64, expected_xp);
    QFETCH(QByteArray, warning);

    Fixture f;
    if (!save_file.isEmpty())
        f.write(save_file);
    f.write(leftover, QStringLiteral(".tmp"));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    auto store = f.open();
    QCOMPARE(store->get_value(save_key::XP), whole(expected_xp));
    QCOMPARE(store->get_value(save_key::AVATAR), whole(0));

    if (save_file.isEmpty()) {
        // Checked before any further save, so it is the load itself that must have taken the
        // leftover out of its temporary place.
        QVERIFY(!f.exists(QStringLiteral(".tmp")));
        // A complete one is moved into place as it is.
        if (leftover.startsWith("[save]\nsave_version=1\n"))
            QCOMPARE(f.read(), leftover);
        // With the temporary file gone, this store can only have read xp from the save file.
        QCOMPARE(f.open()->get_value(save_key::XP), whole(expected_xp));
    }
    // A copy is kept exactly in the rows that warn; taking over a clean leftover is not treated as
    // damage.
    QCOMPARE(f.exists(QStringLiteral(".corrupt")), !warning.isEmpty());

    // The next save replaces both.
    store->set_value(save_key::AVATAR, 3);
    QVERIFY(!f.exists(QStringLiteral(".tmp")));
    QVERIFY(f.read().contains("xp=" + QByteArray::number(expected_xp) + "\n"));
    QVERIFY(f.read().contains("avatar=3\n"));
}

void TestSaveManager::sets_aside_a_temporary_entry_that_is_not_a_file_data()
{
    QTest::addColumn<bool>("directory"); // a directory, or else a named pipe
    QTest::addColumn<bool>("with_save_file");

    QTest::newRow("directory beside the save file") << true << true;
    QTest::newRow("named pipe beside the save file") << false << true;
    // With no save file there is nothing to fall back on, so the store must start fresh and still
    // get the entry out of the way.
    QTest::newRow("directory alone") << true << false;
}

// Left in place, it would make every save fail on every launch.
void TestSaveManager::sets_aside_a_temporary_entry_that_is_not_a_file()
{
    QFETCH(bool, directory);
    QFETCH(bool, with_save_file);

    Fixture f;
    if (with_save_file)
        f.write("[save]\nxp = 7\nfirst_launch_unix = 5\n");
    const QByteArray temporary = QFile::encodeName(f.path(QStringLiteral(".tmp")));
    // Opening a named pipe for plain reading can block until someone opens it for writing, so a
    // store that just opened the entry could hang at launch.
    QVERIFY(directory ? ::mkdir(temporary.constData(), 0700) == 0 : ::mkfifo(temporary.constData(), 0600) == 0);

    // The save file itself loads whole: nothing is said to start fresh.
    QTest::ignoreMessage(QtWarningMsg, "Save temporary file is not a file (error 22); moving it aside.");
    // The message announced above is let through; any further warning, such as one about starting
    // fresh, fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    auto store = f.open();
    QCOMPARE(store->get_value(save_key::XP), whole(with_save_file ? 7 : 0));
    // The entry is moved, not deleted or copied: what stands at ".corrupt" is still a directory or
    // a pipe.
    QVERIFY(f.exists(QStringLiteral(".corrupt")) && !QFileInfo(f.path(QStringLiteral(".corrupt"))).isFile());

    store->set_value(save_key::AVATAR, 2);
    QVERIFY(store->save_data());
    QVERIFY(f.read().contains("avatar=2\n"));
    QVERIFY(!f.exists(QStringLiteral(".tmp")));
}

// One row for each step of a save that can fail. The store writes a temporary file and renames it
// over the save file, so none of these failures may change the old bytes.
void TestSaveManager::failed_writes_keep_the_previous_file_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("replaced"); // whether the new file was already in place when the step failed
    QTest::addColumn<bool>("temporary_left");

    QTest::newRow("open") << Op::OPEN_WRITE << EMFILE << false << false;
    // A torn write gets part of the bytes out before failing; that part must be removed and not
    // left as a leftover for the next load.
    QTest::newRow("write (torn)") << Op::WRITE << ENOSPC << false << false;
    QTest::newRow("fsync") << Op::SYNC << EIO << false << false;
    QTest::newRow("close") << Op::CLOSE << EDQUOT << false << false;
    // The only row that leaves the temporary file: writing, syncing and closing come before the
    // rename, so it is complete by then and a later load could use it.
    QTest::newRow("rename") << Op::RENAME << EXDEV << false << true;
}

// A failing step is reported with its errno, never as success, and what is on disk stays whole.
void TestSaveManager::failed_writes_keep_the_previous_file()
{
    QFETCH(Op, op);
    QFETCH(int, error);
    QFETCH(bool, replaced);
    QFETCH(bool, temporary_left);

    Fixture f;
    auto store = f.open();
    store->set_value(save_key::XP, 5);
    // Taken before the failure is set, so there is a good file on disk to compare with.
    const QByteArray previous = f.read();
    QVERIFY(previous.contains("xp=5\n"));

    f.fs.fail(op, error);
    QTest::ignoreMessage(QtCriticalMsg, write_error_line(error).constData());
    QSignalSpy changed(store.get(), &SaveManager::changed);
    store->set_value(save_key::XP, 9);
    // The signal tells that the value changed, not that it reached the disk, so it comes even when
    // the write fails.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.exists(QStringLiteral(".tmp")), temporary_left);
    if (replaced)
        QVERIFY(f.read().contains("xp=9\n"));
    else
        QCOMPARE(f.read(), previous);

    // The value stays in memory and the next save that succeeds writes it.
    QCOMPARE(store->get_value(save_key::XP), whole(9));
    // Until this call the chosen step may go on failing; the value 9 has to survive in memory up
    // to here.
    f.fs.heal();
    QVERIFY(store->save_data());
    QCOMPARE(f.open()->get_value(save_key::XP), whole(9));

    // The first round saw the failure only through set_value and the log. This one checks that
    // save_data itself answers false.
    f.fs.fail(op, error);
    QTest::ignoreMessage(QtCriticalMsg, write_error_line(error).constData());
    QVERIFY(!store->save_data());
}

// Opening alone is enough: the first launch gets anchored and written, which needs the folder and
// its missing parents a and a/b.
void TestSaveManager::creates_the_data_directory()
{
    QTemporaryDir root;
    const QString dir = root.filePath(QStringLiteral("a/b/c"));
    zk::PosixFileSystem fs;
    SaveManager store(dir, [] { return NOW; }, fs);
    QVERIFY(QFile::exists(dir + QStringLiteral("/save.cfg")));
}

// An anchor is kept if it is set and not after the clock; otherwise the clock's time is taken, up
// to the field's upper bound, and written.
void TestSaveManager::anchors_the_first_launch_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no file at all
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("writes");

    QTest::newRow("first launch") << QByteArray() << NOW << NOW << true;
    QTest::newRow("not anchored yet") << QByteArray("[save]\nfirst_launch_unix = 0\n") << NOW << NOW << true;
    // 100 seconds before the clock, so it is kept and the load writes nothing.
    QTest::newRow("anchored earlier") << QByteArray("[save]\nfirst_launch_unix = 1799999900\n") << NOW
                                      << qint64(1'799'999'900) << false;
    // This anchor lies 500 seconds in the future, which would make the elapsed time negative, so
    // it is replaced by the clock's time.
    QTest::newRow("clock set back") << QByteArray("[save]\nfirst_launch_unix = 1800000500\n") << NOW << NOW << true;
    // The clock's 5000000000 is cut to 4102444800, the start of 2100 in UTC.
    QTest::newRow("clock beyond 2100") << QByteArray() << qint64(5'000'000'000) << qint64(4'102'444'800) << true;
}

void TestSaveManager::anchors_the_first_launch()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, now);
    QFETCH(qint64, expected);
    QFETCH(bool, writes);

    Fixture f;
    f.now = now;
    if (!text.isEmpty())
        f.write(text);
    auto store = f.open();
    QCOMPARE(store->get_value(save_key::FIRST_LAUNCH_UNIX), whole(expected));
    // Counts attempts to open a file for writing, so a load that needs no new anchor is shown to
    // leave the disk alone, not merely to write the same bytes.
    QCOMPARE(f.fs.calls(Op::OPEN_WRITE) > 0, writes);
    // For the anchor kept above this is 100; for the clock beyond 2100 it is 5000000000 -
    // 4102444800 = 897555200, since only the anchor is cut.
    QCOMPARE(store->seconds_since_first_launch(), qMax<qint64>(0, now - expected));
    if (writes)
        QVERIFY(f.read().contains("first_launch_unix=" + QByteArray::number(expected) + "\n"));

    // The clock now stands 10 seconds before the anchor; the answer is 0, not -10.
    f.now = expected - 10;
    QCOMPARE(store->seconds_since_first_launch(), qint64(0));
}

void TestSaveManager::reset_clears_the_anchor_until_the_next_load()
{
    Fixture f;
    auto store = f.open();
    store->set_value(save_key::XP, 40);
    QSignalSpy changed(store.get(), &SaveManager::changed);
    store->reset();
    // One signal for the whole reset, not one per field.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store->get_value(save_key::XP), whole(0));
    QCOMPARE(store->get_value(save_key::FIRST_LAUNCH_UNIX), whole(0));
    // With the anchor at 0 the difference is the clock's whole time. Callers get this large number
    // between a reset and the next load.
    QCOMPARE(store->seconds_since_first_launch(), NOW);
    QVERIFY(f.read().contains("first_launch_unix=0\n"));

    f.now = NOW + 60;
    // The reset wrote 0 to the file, so this load anchors to the moved clock and the earlier NOW
    // is gone for good.
    QCOMPARE(f.open()->get_value(save_key::FIRST_LAUNCH_UNIX), whole(NOW + 60));
}

// The expected column holds what the field's rules make of the input. A value of the wrong kind
// gives the default; a number outside the range gives the nearest bound.
void TestSaveManager::set_value_validates_saves_and_signals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("toggle off") << QString(save_key::SOUND_ENABLED) << QVariant(false) << QVariant(false);
    // The number 0 is not read as false. It is no boolean, so the field takes its default, true.
    QTest::newRow("toggle from a number") << QString(save_key::VIBRATION_ENABLED) << QVariant(0) << QVariant(true);
    // The outer spaces and the "!!" go, the single space between the words stays.
    QTest::newRow("nickname cleaned") << QString(save_key::NICKNAME) << QVariant(QStringLiteral("  Ace!! Pilot  "))
                                      << QVariant(QStringLiteral("Ace Pilot"));
    // Numbers from scripts arrive as double, so a whole 4.0 has to be accepted and stored as the
    // integer 4.
    QTest::newRow("avatar from a script number") << QString(save_key::AVATAR) << QVariant(4.0) << whole(4);
    QTest::newRow("avatar above bound") << QString(save_key::AVATAR) << QVariant(12) << whole(11);
    // Text is not converted, so "3" gives the default 0.
    QTest::newRow("number from text") << QString(save_key::AVATAR) << QVariant(QStringLiteral("3")) << whole(0);
    // Cast to qint64 first, this value would turn into -1 and end at the lower bound; it has to be
    // compared as unsigned to reach the upper one.
    QTest::newRow("huge unsigned") << QString(save_key::XP) << QVariant::fromValue(std::numeric_limits<quint64>::max())
                                   << whole(100'000'000);
}

void TestSaveManager::set_value_validates_saves_and_signals()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    Fixture f;
    auto store = f.open();
    QSignalSpy changed(store.get(), &SaveManager::changed);
    store->set_value(key, value);
    // Holds even where the result equals the old value, as with the vibration row, which goes from
    // true to true.
    QCOMPARE(changed.count(), 1);
    QVERIFY(same(store->get_value(key), expected));
    // A fresh store reads the file, so this checks that the cleaned value was written with its
    // type recoverable.
    QVERIFY(same(f.open()->get_value(key), expected));
}

void TestSaveManager::set_value_refuses_unknown_keys()
{
    Fixture f;
    auto store = f.open();
    const QByteArray before = f.read();
    // Opening has already written the anchor, so the count starts above zero and is compared with
    // itself, not with 0.
    const int writes = f.fs.calls(Op::OPEN_WRITE);
    QSignalSpy changed(store.get(), &SaveManager::changed);

    // The version stands in the file but is not a field, so callers can neither set it nor read
    // it.
    QTest::ignoreMessage(QtCriticalMsg, "Unknown save key: save_version");
    store->set_value(QStringLiteral("save_version"), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.fs.calls(Op::OPEN_WRITE), writes);
    QCOMPARE(f.read(), before);
    QVERIFY(!store->get_value(QStringLiteral("save_version")).isValid());
}

void TestSaveManager::use_path_switches_files()
{
    Fixture f;
    auto store = f.open();
    store->set_value(save_key::XP, 10);
    // Lies in the same folder under another name, so only the path tells the two stores' files
    // apart.
    const QString other = f.dir.filePath(QStringLiteral("other.cfg"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[save]\nxp = 30\n");
    // Closing flushes the text; without it the store could find the file still empty.
    file.close();

    QSignalSpy changed(store.get(), &SaveManager::changed);
    store->use_path(other);
    // Switching files replaces the values silently, so whoever shows them has to read them again.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(store->get_value(save_key::XP), whole(30));
    // Anchored and written into the new file; the old one is left alone.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("first_launch_unix=1800000000\n"));
    QVERIFY(f.read().contains("xp=10\n"));
}

void TestSaveManager::answers_each_games_ladder_from_its_fields_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("first_level_stars");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("current");

    // The stars "3333332" add up to 6 * 3 + 2 = 20, exactly the least total that opens expert; the
    // current level 11 comes from the unlocked field.
    QTest::newRow("the game with progress") << QStringLiteral("fast_tap") << 3 << 20 << 11;
    QTest::newRow("another game is untouched") << QStringLiteral("number_rush") << 0 << 0 << 1;
    // An unknown game answers like one without progress: no stars and level 1 open.
    QTest::newRow("unknown game") << QStringLiteral("chess") << 0 << 0 << 1;
}

void TestSaveManager::answers_each_games_ladder_from_its_fields()
{
    QFETCH(QString, game);
    QFETCH(int, first_level_stars);
    QFETCH(int, total);
    QFETCH(int, current);

    Fixture f;
    auto store = f.open();
    store->set_value(QStringLiteral("fast_tap_stars"), QStringLiteral("3333332"));
    store->set_value(QStringLiteral("fast_tap_unlocked"), 11);
    QCOMPARE(store->level_stars(game, 1), first_level_stars);
    QCOMPARE(store->total_stars(game), total);
    QCOMPARE(store->expert_open(game), total >= 20);
    QCOMPARE(store->current_level(game), current);
    QCOMPARE(store->is_level_unlocked(game, current), true);
    // Checks the edge from both sides: the current level is open and the one after it is not.
    QCOMPARE(store->is_level_unlocked(game, current + 1), false);
}

// Any valid store reads back from its file exactly as it was.
void TestSaveManager::round_trips_random_stores()
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    QRandomGenerator random(77);
    const QStringList badges{QStringLiteral("first_round"), QStringLiteral("sharer"), QStringLiteral("stars_30")};
    Fixture f;
    auto store = f.open();
    // The same store goes through the rounds, so later values also overwrite longer or larger ones
    // in memory and in the file.
    for (int round = 0; round < 8; ++round) {
        for (const SaveField &field : SaveSchema::fields()) {
            const QString &key = field.key;
            QVariant value;
            if (field.kind == SaveField::Kind::BOOLEAN) {
                value = random.bounded(2) == 1;
            } else if (field.kind == SaveField::Kind::NUMBER) {
                // A first launch after the clock's time would be anchored anew on the next load.
                const qint64 low = key == save_key::FIRST_LAUNCH_UNIX ? 1 : field.low;
                const qint64 high = key == save_key::FIRST_LAUNCH_UNIX ? NOW : field.high;
                // The upper end of bounded() is exclusive, so the + 1 lets the field's highest
                // value come up too.
                value = whole(low + qint64(random.bounded(quint64(high - low + 1))));
            } else if (field.text_kind == SaveField::TextKind::STARS) {
                QString stars;
                // From 0 to 20 digits, each 0 to 3, so an empty star text is covered as well.
                for (int i = int(random.bounded(21)); i > 0; --i)
                    stars += QLatin1Char(char('0' + random.bounded(4)));
                value = stars;
            } else if (field.text_kind == SaveField::TextKind::NAME) {
                value = QStringLiteral("P-%1_x").arg(random.bounded(100000));
            } else {
                // Takes the list from position 0, 1 or 2 to its end, which gives three, two or one
                // badge. This branch also serves any other kind of text field.
                value = badges.mid(int(random.bounded(3))).join(QLatin1Char(','));
            }
            store->set_value(key, value);
        }
        // Compared with what the store kept after its own checks, not with the raw input, so a
        // value it cleaned on the way in does not count as a difference.
        QCOMPARE(f.open()->data(), store->data());
    }
}

// Runs without a GUI application, so the test needs no display. The include below brings in the
// meta-object code that a Q_OBJECT class declared in a .cpp needs.
QTEST_GUILESS_MAIN(TestSaveManager)
#include "test_save_manager.moc"

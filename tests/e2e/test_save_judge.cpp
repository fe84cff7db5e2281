// The judge of tools/crash_rounds.sh: what it must find wrong in the save a kill left behind, so
// that a thousand kills that pass mean something.
#include "../../tools/crash_rounds/save_judge.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Reaction times `from` to `to` (exclusive) on one day, as the history keeps them.
QByteArray times(int from, int to)
{
    // Entry i reads 20000:(200 + i), so times(0, 50) runs from 20000:200 to 20000:249. No two
    // entries are alike, so a history shifted by one round can be told from an unchanged one.
    QByteArrayList entries;
    for (int i = from; i < to; ++i)
        entries << "20000:" + QByteArray::number(200 + i);
    return entries.join(' ');
}

// The rows below depend on these values agreeing with each other. The games' rounds sum to
// games_played (2 + 2 + 1 = 5), the star string gives level 1 two stars and level 2 one, and the
// reaction history holds the 50 entries that the rows treat as full.
const QByteArray BEFORE = "[save]\n"
                          "fast_tap_history=\"20000:30 20001:25\"\nreaction_test_history=\"" + times(0, 50) + "\"\n"
                          "games_played=5\nfast_tap_rounds=2\nreaction_test_rounds=2\nnumber_rush_rounds=1\n"
                          "xp=120\nshares=1\nfast_tap_best=30\nnumber_rush_best_score=800\nreaction_best_ms=300\n"
                          "fast_tap_stars=\"21\"\nfast_tap_unlocked=3\nbadges=\"first_round,first_star\"\n";

// BEFORE with one line replaced or added.
QByteArray before_with(const QByteArray &key, const QByteArray &line)
{
    // Matching on the key with its equals sign keeps a key from hitting a longer one that begins
    // the same way. The empty piece after the last newline is dropped, so the result ends in one
    // newline. A key not found is appended, which still puts it under [save], the sole section.
    QByteArray out;
    bool replaced = false;
    for (const QByteArray &old : BEFORE.split('\n')) {
        if (old.startsWith(key + '=')) {
            out += line + '\n';
            replaced = true;
        } else if (!old.isEmpty()) {
            out += old + '\n';
        }
    }
    return replaced ? out : out + line + '\n';
}

} // namespace

// Each table row pairs the bytes found after a kill with the single complaint expected, or with
// none.
class TestSaveJudge : public QObject
{
    Q_OBJECT

private slots:
    void finds_what_a_kill_broke_data()
    {
        // The save after the kill is given as raw bytes, so a row can also hold text that does not
        // parse. "finished" is the number of rounds reported as done since BEFORE.
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("finished");
        // Empty: no fault.
        QTest::addColumn<QString>("fault");

        QTest::newRow("unchanged") << BEFORE << 0 << QString();
        // A whole round moves two counters together: games_played goes to 6 and the games' rounds
        // to 2 + 2 + 2. With one round reported, 5 + 1 = 6 is what the disk must hold at least.
        QTest::newRow("one more round, as reported")
            << before_with("games_played", "games_played=6").replace("number_rush_rounds=1", "number_rush_rounds=2") << 1
            << QString();
        // The disk may be ahead of the reports: 6 rounds are stored where 5 + 0 are required, as
        // when the kill falls between the write and the report.
        QTest::newRow("a round written but not yet reported")
            << before_with("games_played", "games_played=6").replace("fast_tap_rounds=2", "fast_tap_rounds=3") << 0
            << QString();
        // Being behind the reports is a loss, since 5 + 1 = 6 rounds are due and 5 are stored.
        QTest::newRow("a reported round missing") << BEFORE << 1 << "lost rounds: 5 before, 1 finished since, 5 on disk";
        QTest::newRow("half a round") << before_with("games_played", "games_played=6") << 0
                                      << "games_played 6 but the games' rounds sum to 5";
        QTest::newRow("experience back") << before_with("xp", "xp=110") << 0 << "xp went back from 120 to 110";
        QTest::newRow("a best back") << before_with("fast_tap_best", "fast_tap_best=29") << 0
                                     << "fast_tap_best went back from 30 to 29";
        // For reaction times lower is better, so this value is judged the other way round from the
        // other bests: 310 is a step back and 250 further down is progress.
        QTest::newRow("a slower reaction best") << before_with("reaction_best_ms", "reaction_best_ms=310") << 0
                                                << "reaction_best_ms went back from 300 to 310";
        // Zero would pass as the fastest time in a plain comparison. It has to count as no record
        // at all, and so as a loss.
        QTest::newRow("a reaction best gone") << before_with("reaction_best_ms", "reaction_best_ms=0") << 0
                                              << "reaction_best_ms went back from 300 to 0";
        QTest::newRow("a faster reaction best") << before_with("reaction_best_ms", "reaction_best_ms=250") << 0 << QString();
        // The digit's position is the level: in "20" the second digit, level 2, has fallen from 1
        // to 0.
        QTest::newRow("a star lost") << before_with("fast_tap_stars", "fast_tap_stars=\"20\"") << 0
                                     << "fast_tap_stars of level 2 went back from 1 to 0";
        // A level past the end of the string counts as 0 stars, so a shortened string gives the
        // same fault as a zero.
        QTest::newRow("a level's stars cut off") << before_with("fast_tap_stars", "fast_tap_stars=\"2\"") << 0
                                                 << "fast_tap_stars of level 2 went back from 1 to 0";
        QTest::newRow("a level closed again") << before_with("fast_tap_unlocked", "fast_tap_unlocked=2") << 0
                                              << "fast_tap_unlocked went back from 3 to 2";
        QTest::newRow("a badge lost") << before_with("badges", "badges=\"first_round\"") << 0 << "badge first_star lost";
        QTest::newRow("a round added to a history")
            << before_with("fast_tap_history", "fast_tap_history=\"20000:30 20001:25 20002:41\"") << 0 << QString();
        // times(1, 51) loses 200 at the front and gains 250 at the end. It still has 50 entries,
        // so the missing oldest one is accounted for.
        QTest::newRow("a full history drops its oldest for a new round")
            << before_with("reaction_test_history", "reaction_test_history=\"" + times(1, 51) + "\"") << 0 << QString();
        QTest::newRow("a kept round lost")
            << before_with("fast_tap_history", "fast_tap_history=\"20000:30\"") << 0
            << "fast_tap_history lost kept rounds: \"20000:30 20001:25\" became \"20000:30\"";
        QTest::newRow("a kept round changed")
            << before_with("fast_tap_history", "fast_tap_history=\"20000:30 20001:26\"") << 0
            << "fast_tap_history lost kept rounds: \"20000:30 20001:25\" became \"20000:30 20001:26\"";
        // Here 200 is gone too, but nothing was added: 49 entries remain, and a drop without a new
        // round is a fault.
        QTest::newRow("a full history cut short")
            << before_with("reaction_test_history", "reaction_test_history=\"" + times(1, 50) + "\"") << 0
            << QString::fromLatin1("reaction_test_history lost kept rounds: \"" + times(0, 50) + "\" became \""
                                   + times(1, 50) + "\"");
        // The first 40 bytes end inside the quoted fast_tap_history value, before its closing
        // quote, and a section header broken off half way follows.
        QTest::newRow("a torn file") << BEFORE.left(40) + "\n[sa" << 0
                                     << "unreadable: the next start would set the save aside";
        // This text is well formed but has no [save] section, and gets the same verdict as a torn
        // file.
        QTest::newRow("no save section") << QByteArray("[other]\nxp=1\n") << 0
                                         << "unreadable: the next start would set the save aside";
    }

    void finds_what_a_kill_broke()
    {
        QFETCH(QByteArray, after);
        QFETCH(int, finished);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        // The QFile is local to the lambda, so it is closed and its bytes written out before
        // load() opens the path.
        const auto write = [&](const char *name, const QByteArray &bytes) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("before.cfg", BEFORE);
        write("after.cfg", after);
        const auto was = SaveJudge::load(dir.filePath("before.cfg"));
        // BEFORE must load, because it is dereferenced next. The later save is handed over as
        // load() returned it, so an unreadable one becomes a fault to compare.
        QVERIFY(was);
        const QStringList faults = SaveJudge::faults(*was, SaveJudge::load(dir.filePath("after.cfg")), finished);
        // An expected fault must be the sole entry in the list, so one broken value may not set
        // off a second complaint.
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        else
            QCOMPARE(faults, QStringList{fault});
    }

    // The first run starts on no file at all, or leaves only the temporary file of its first write.
    void a_missing_file_is_an_empty_save()
    {
        QTemporaryDir dir;
        // The new directory is empty, so this path does not exist. load() must still return a
        // value, which sets a missing save apart from an unreadable one.
        const auto nothing = SaveJudge::load(dir.filePath("save.cfg"));
        QVERIFY(nothing);
        QVERIFY(nothing->values.isEmpty());
        QVERIFY(SaveJudge::faults({}, nothing, 0).isEmpty());
        // Even from an empty start a reported round must be on disk: 0 + 1 is due and 0 is found.
        QCOMPARE(SaveJudge::faults({}, nothing, 1), QStringList{"lost rounds: 0 before, 1 finished since, 0 on disk"});
    }
};

// The judge needs files but no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSaveJudge)
#include "test_save_judge.moc"

/*
 * Exercises the progress recorder against a real save file in a temporary directory, with a fixed
 * clock and a file system that counts operations and can be told to fail. The usual path is to
 * seed fields through the store, make one or more recorder calls, then check the returned map and
 * re-read the file with a second store. Many tests also count change signals and writes, because a
 * round must reach the disk as one save. Those counts are differences from a baseline taken after
 * seeding. Store and recorder are rebuilt for every test, while the file system object lives on
 * and has to be healed.
 */
#include "faulty_file_system.h"
#include "core/record.h"
#include "services/progress_recorder.h"
#include "services/save_batch.h"
#include "services/save_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zk::ProgressRecorder;
using zk::SaveManager;
using zk::test::FaultyFileSystem;

namespace {

// Both the stores under test and the ones that re-read the file get this clock, so the day written
// into a history entry can be computed from the same constant and does not depend on when the
// tests run.
constexpr qint64 NOW_UNIX = 1'800'000'000;

} // namespace

// Qt Test runs the private slots as tests, and takes a slot ending in _data as the row supplier
// for the slot it is named after. The helpers sit outside that section so that they are not run as
// tests. init() and cleanup() surround each row, not just each function, so no row sees fields
// left by the one before.
class TestProgressRecorder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _dir;
    // Held by value and declared before the store that is constructed with it, so it outlives the
    // store even when the members are destroyed without cleanup().
    FaultyFileSystem _files;
    std::unique_ptr<SaveManager> _store;
    std::unique_ptr<ProgressRecorder> _progress;

    // Both accessors dereference pointers that are set only between init() and cleanup(), so they
    // must not be used outside a running test.
    SaveManager &store() { return *_store; }
    ProgressRecorder &progress() { return *_progress; }

    // Sets fields as an earlier session would have left them on disk.
    void given(const QVariantMap &fields)
    {
        // Seeding goes through the live store, so memory and file both hold the fields before the
        // recorder is called. It may save and signal by itself, which is why tests create their
        // spies and read writes() after this call.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            store().set_value(it.key(), it.value());
    }

    // What a fresh start would load from the file: the proof that the recorder wrote it.
    QVariantMap on_disk()
    {
        // A plain file system of its own keeps this read out of the count in writes(), and lets it
        // work while _files is set to fail.
        zk::PosixFileSystem files;
        SaveManager reloaded(_dir->path(), [] { return NOW_UNIX; }, files);
        return reloaded.data();
    }

    // Takes a rename as the mark of a finished save. The number is a running total, so callers
    // compare it with an earlier reading instead of expecting an absolute value.
    int writes() const { return _files.calls(FaultyFileSystem::Op::RENAME); }

private slots:
    // The construction order follows the dependencies: the store needs the directory path and the
    // file system, and the recorder needs the store.
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        // The file system is not rebuilt between tests, so a fault left by a test that stopped
        // early would otherwise hit the new store.
        _files.heal();
        _store = std::make_unique<SaveManager>(_dir->path(), [] { return NOW_UNIX; }, _files);
        _progress = std::make_unique<ProgressRecorder>(*_store);
    }

    void cleanup()
    {
        // Users go before what they use: the recorder refers to the store, and the store works in
        // the directory. QTemporaryDir deletes its directory when destroyed, so it has to go last.
        _progress.reset();
        _store.reset();
        _dir.reset();
    }

    // Rows for classic_best(): the fields seeded, the round played, the answer expected and the
    // fields expected on disk. Only the fields named in "stored" are compared, so a row need not
    // list everything a round changes.
    void classic_best_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<bool>("is_new_best");
        QTest::addColumn<QString>("best_text");
        QTest::addColumn<QString>("previous_best_text");
        QTest::addColumn<QVariantMap>("stored");

        const QVariantMap tapped{{"fast_tap_best", 30}};
        // A stored best of 0 means there is none yet. A score of 0 does not beat it, so both texts
        // stay empty instead of reading "0 taps".
        QTest::newRow("fast tap: a first round of 0 taps is no best")
            << "fast_tap" << QVariantMap{} << QVariantMap{{"score", 0}} << false << "" << ""
            << QVariantMap{{"fast_tap_best", 0}};
        QTest::newRow("fast tap: first best")
            << "fast_tap" << QVariantMap{} << QVariantMap{{"score", 30}} << true << "30 taps" << ""
            << QVariantMap{{"fast_tap_best", 30}};
        QTest::newRow("fast tap: a tie is no best")
            << "fast_tap" << tapped << QVariantMap{{"score", 30}} << false << "30 taps" << "30 taps"
            << QVariantMap{{"fast_tap_best", 30}};
        QTest::newRow("fast tap: a worse round keeps the best")
            << "fast_tap" << tapped << QVariantMap{{"score", 12}} << false << "30 taps" << "30 taps"
            << QVariantMap{{"fast_tap_best", 30}};
        // The score is cut to the ceiling and still counts as a best, since 999 beats 30. Text and
        // stored value both show the held number, not 5000.
        QTest::newRow("fast tap: held at 999")
            << "fast_tap" << tapped << QVariantMap{{"score", 5000}} << true << "999 taps" << "30 taps"
            << QVariantMap{{"fast_tap_best", 999}};
        QTest::newRow("fast tap: no score counts as 0")
            << "fast_tap" << QVariantMap{} << QVariantMap{} << false << "" << "" << QVariantMap{{"fast_tap_best", 0}};

        // For reactions lower is better, yet a stored 0 still means no best. A plain "smaller
        // than" test would therefore never accept a first time.
        const QVariantMap reacted{{"reaction_best_ms", 200}};
        // The lowest time that counts is 100 ms, as this row and the next one show from either
        // side. A rejected time leaves the field at 0.
        QTest::newRow("reaction: 99 ms is never a best")
            << "reaction_test" << QVariantMap{} << QVariantMap{{"score", 99}} << false << "" << ""
            << QVariantMap{{"reaction_best_ms", 0}};
        QTest::newRow("reaction: 100 ms on a fresh save")
            << "reaction_test" << QVariantMap{} << QVariantMap{{"score", 100}} << true << "100 ms" << ""
            << QVariantMap{{"reaction_best_ms", 100}};
        QTest::newRow("reaction: faster is a best")
            << "reaction_test" << reacted << QVariantMap{{"score", 199}} << true << "199 ms" << "200 ms"
            << QVariantMap{{"reaction_best_ms", 199}};
        QTest::newRow("reaction: a tie is no best")
            << "reaction_test" << reacted << QVariantMap{{"score", 200}} << false << "200 ms" << "200 ms"
            << QVariantMap{{"reaction_best_ms", 200}};
        QTest::newRow("reaction: a slower round keeps the best")
            << "reaction_test" << reacted << QVariantMap{{"score", 450}} << false << "200 ms" << "200 ms"
            << QVariantMap{{"reaction_best_ms", 200}};
        // A score of 0 means no reaction happened. Compared as a time it would beat 200, so it has
        // to be ruled out before the comparison.
        QTest::newRow("reaction: no reaction keeps the best")
            << "reaction_test" << reacted << QVariantMap{{"score", 0}} << false << "200 ms" << "200 ms"
            << QVariantMap{{"reaction_best_ms", 200}};

        // The rush best is spread over three fields that describe one round, so they must change
        // together or not at all.
        const QVariantMap rushed{
            {"number_rush_best_score", 600}, {"number_rush_best_time_ms", 20000}, {"number_rush_best_mistakes", 3}};
        auto rush = [](int score, int time_ms, int mistakes) {
            return QVariantMap{{"score", score}, {"time_ms", time_ms}, {"mistakes", mistakes}};
        };
        auto rush_best = [](int score, int time_ms, int mistakes) {
            return QVariantMap{{"number_rush_best_score", score},
                               {"number_rush_best_time_ms", time_ms},
                               {"number_rush_best_mistakes", mistakes}};
        };
        // The text gives the time in seconds with two decimals: 20000 ms becomes 20.00 s.
        const QString best600 = QString::fromUtf8("600 pts \u00b7 20.00 s");
        QTest::newRow("rush: same points, less time")
            << "number_rush" << rushed << rush(600, 19000, 0) << true << QString::fromUtf8("600 pts \u00b7 19.00 s")
            << best600 << rush_best(600, 19000, 0);
        // Mistakes do not break a tie. The new round has 0 mistakes against 3, but with equal
        // points and time the stored 3 stays.
        QTest::newRow("rush: same points, same time is no best")
            << "number_rush" << rushed << rush(600, 20000, 0) << false << best600 << best600
            << rush_best(600, 20000, 3);
        // Points are compared before time: 650 beats 600 although the round took 5 seconds longer.
        // Time decides only when the points are equal, as in the first rush row.
        QTest::newRow("rush: more points, more time")
            << "number_rush" << rushed << rush(650, 25000, 1) << true << QString::fromUtf8("650 pts \u00b7 25.00 s")
            << best600 << rush_best(650, 25000, 1);
        QTest::newRow("rush: fewer points keep the best")
            << "number_rush" << rushed << rush(590, 10000, 0) << false << best600 << best600
            << rush_best(600, 20000, 3);
        // Here the time, not the score, tells whether a best exists. A round of 0 points in 61000
        // ms is therefore a best, unlike 0 taps in fast tap.
        QTest::newRow("rush: a first round of 0 points is a best")
            << "number_rush" << QVariantMap{} << rush(0, 61000, 12) << true << QString::fromUtf8("0 pts \u00b7 61.00 s")
            << "" << rush_best(0, 61000, 12);
        // A time of 0 makes the round invalid whatever its score, so even 1000 points leave all
        // three fields at 0.
        QTest::newRow("rush: a round without time is no best")
            << "number_rush" << QVariantMap{} << rush(1000, 0, 0) << false << "" << "" << rush_best(0, 0, 0);
        // The text is rounded, 0.999 s to 1.00 s, while the file keeps the exact 999 ms for later
        // comparisons.
        QTest::newRow("rush: 999 ms reads as 1.00 s")
            << "number_rush" << QVariantMap{} << rush(980, 999, 0) << true << QString::fromUtf8("980 pts \u00b7 1.00 s")
            << "" << rush_best(980, 999, 0);
    }

    void classic_best()
    {
        QFETCH(QString, game);
        QFETCH(QVariantMap, before);
        QFETCH(QVariantMap, result);
        QFETCH(bool, is_new_best);
        QFETCH(QString, best_text);
        QFETCH(QString, previous_best_text);
        QFETCH(QVariantMap, stored);
        given(before);
        const int writes_before = writes();
        // Created after given(), so that it hears only the signals of the recorder call.
        QSignalSpy changed(&store(), &SaveManager::changed);

        const QVariantMap answer = progress().record_result(game, result);

        QCOMPARE(answer.value("is_new_best").toBool(), is_new_best);
        QCOMPARE(answer.value("best_text").toString(), best_text);
        QCOMPARE(answer.value("previous_best_text").toString(), previous_best_text);
        // One signal and one write are due even when the round is no best, because the round still
        // adds to games_played.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(writes() - writes_before, 1);
        const QVariantMap disk = on_disk();
        // Both sides are converted to long long, so the check does not depend on which integer
        // type the store gives back for the table's int values.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(disk.value(it.key()).toLongLong(), it.value().toLongLong());
        QCOMPARE(disk.value("games_played").toLongLong(), 1);
    }

    // Each classic round with a valid result joins its game's history in the round's one write,
    // as the values the best fields keep; the newest 50 stay.
    void keeps_recent_classic_rounds_data()
    {
        // A history is one text of entries split by spaces, oldest first. An entry is the day
        // number, a colon and the value, and a rush value is points/time/mistakes.
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QVariantMap>("result");
        // "T" stands for the day of the round.
        QTest::addColumn<QString>("after");

        // Builds 50 entries with the values 1 to 50, and beside it the same list without the
        // first. The second holds 49 entries, so the new round makes it 50 again.
        QString fifty;
        QString newest_fifty;
        for (int i = 1; i <= 50; ++i) {
            fifty += QStringLiteral("20000:%1 ").arg(i);
            if (i > 1)
                newest_fifty += QStringLiteral("20000:%1 ").arg(i);
        }
        QTest::newRow("fast tap: first round") << "fast_tap" << "" << QVariantMap{{"score", 41}} << "T:41";
        QTest::newRow("fast tap: appended as the newest")
            << "fast_tap" << "20000:30" << QVariantMap{{"score", 41}} << "20000:30 T:41";
        QTest::newRow("fast tap: no taps is no result") << "fast_tap" << "20000:30" << QVariantMap{{"score", 0}}
                                                        << "20000:30";
        QTest::newRow("fast tap: held at the best's ceiling") << "fast_tap" << "" << QVariantMap{{"score", 5000}}
                                                              << "T:999";
        // The trailing space is trimmed from the seeded text but kept in newest_fifty, where it
        // separates the last old entry from "T:77".
        QTest::newRow("fast tap: the 51st round drops the oldest")
            << "fast_tap" << fifty.trimmed() << QVariantMap{{"score", 77}} << newest_fifty + "T:77";
        // "junk" and the negative value are dropped when the text is written again; the valid
        // entries around them keep their order.
        QTest::newRow("fast tap: a damaged history keeps its valid entries")
            << "fast_tap" << "20000:30 junk 20001:-2 20002:31" << QVariantMap{{"score", 41}}
            << "20000:30 20002:31 T:41";
        QTest::newRow("reaction: a guess is no result") << "reaction_test" << "" << QVariantMap{{"score", 99}} << "";
        QTest::newRow("reaction: a false start is no result")
            << "reaction_test" << "20000:250" << QVariantMap{{"score", 0}} << "20000:250";
        // The history is not a list of bests: 450 ms is slower than 250 ms and joins all the same.
        // Only rounds without a valid result stay out.
        QTest::newRow("reaction: a slower round is kept too")
            << "reaction_test" << "20000:250" << QVariantMap{{"score", 450}} << "20000:250 T:450";
        QTest::newRow("rush: points, time and mistakes")
            << "number_rush" << "" << QVariantMap{{"score", 812}, {"time_ms", 18340}, {"mistakes", 2}}
            << "T:812/18340/2";
        QTest::newRow("rush: a round without time is no result")
            << "number_rush" << "" << QVariantMap{{"score", 1000}, {"time_ms", 0}} << "";
    }

    void keeps_recent_classic_rounds()
    {
        QFETCH(QString, game);
        QFETCH(QString, before);
        QFETCH(QVariantMap, result);
        QFETCH(QString, after);
        const QString key = game + QStringLiteral("_history");
        given({{key, before}});
        const int writes_before = writes();

        progress().record_result(game, result);

        // Holds for rejected rounds too: their history is unchanged, but the round itself is still
        // saved.
        QCOMPARE(writes() - writes_before, 1);
        // The placeholder is swapped for the day that RoundHistory computes from the fixed clock,
        // so the rows need no day number for the new round.
        const QString today = QString::number(zk::RoundHistory::day_of(NOW_UNIX));
        QCOMPARE(on_disk().value(key).toString(), QString(after).replace(QStringLiteral("T:"), today + ':'));
        QVERIFY(progress().history(game).size() <= zk::RoundHistory::KEPT);
    }

    // The best record says where a kept round stands among the kept rounds, this one included.
    void says_where_the_round_stands_data()
    {
        // Rows seed only the history, never a stored best, so the standing has to come from the
        // kept entries themselves.
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QString>("standing");

        // Nine times from 300 to 308 ms, all slower than the 260 ms played in the first row.
        QString nine_slower;
        for (int i = 0; i < 9; ++i)
            nine_slower += QStringLiteral("20000:%1 ").arg(300 + i);
        QString fifty_taps;
        for (int i = 0; i < 47; ++i)
            fifty_taps += QStringLiteral("20000:40 ");
        // 47 entries of 40 plus these three fill the history to 50. A new 60 pushes out one 40 and
        // stands behind 70 and 65, hence 3rd of 50.
        fifty_taps += QStringLiteral("20000:70 20000:65 20000:30");
        // The count runs back from the new round to the nearest faster one. 250 ms is faster and
        // ends the run, which leaves the nine slower rounds and this one: 10.
        QTest::newRow("faster than the 9 before") << "reaction_test" << "20000:250 " + nine_slower
                                                  << QVariantMap{{"score", 260}} << "Your best in 10 rounds";
        QTest::newRow("a false start stands nowhere") << "reaction_test" << nine_slower << QVariantMap{{"score", 0}}
                                                      << "";
        QTest::newRow("3rd best of the 50 kept, the oldest dropped")
            << "fast_tap" << fifty_taps << QVariantMap{{"score", 60}} << "3rd best of your last 50";
        QTest::newRow("a first round says nothing") << "fast_tap" << "" << QVariantMap{{"score", 60}} << "";
    }

    void says_where_the_round_stands()
    {
        QFETCH(QString, game);
        QFETCH(QString, before);
        QFETCH(QVariantMap, result);
        QFETCH(QString, standing);
        given({{game + QStringLiteral("_history"), before}});
        QCOMPARE(progress().record_result(game, result).value("standing").toString(), standing);
    }

    void level_result_data()
    {
        // The stars text has one digit per level, the first for level 1. "unlocked" is the stored
        // number of the highest opened level and reads 1 on a fresh save.
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("stars");
        QTest::addColumn<int>("previous_stars");
        QTest::addColumn<bool>("stars_improved");
        QTest::addColumn<bool>("next_unlocked");
        QTest::addColumn<QString>("stars_text");
        QTest::addColumn<int>("unlocked");

        QTest::newRow("first pass opens the next level")
            << QVariantMap{} << 1 << 2 << 0 << true << true << "2" << 2;
        QTest::newRow("a failed round opens nothing")
            << QVariantMap{} << 1 << 0 << 0 << false << false << "" << 1;
        // Level 1 has no digit yet, so a 0 is put in its place. Without it the 2 would be read as
        // level 1's stars.
        QTest::newRow("a later level first pads the stars text")
            << QVariantMap{{"fast_tap_unlocked", 2}} << 2 << 2 << 0 << true << true << "02" << 3;
        QTest::newRow("fewer stars never take stars away")
            << QVariantMap{{"fast_tap_stars", "3"}, {"fast_tap_unlocked", 2}} << 1 << 1 << 3 << false << false << "3"
            << 2;
        // One star on level 1 with no stored count stands for a count that lags behind. The replay
        // raises it to 2 but reports no unlock, because that star had already opened level 2;
        // unlock_next_level() likewise does nothing from the same state.
        QTest::newRow("a replay with a star reopens a lagging unlock count")
            << QVariantMap{{"fast_tap_stars", "1"}} << 1 << 1 << 1 << false << false << "1" << 2;
        QTest::newRow("more stars on a passed level")
            << QVariantMap{{"fast_tap_stars", "13"}, {"fast_tap_unlocked", 3}} << 1 << 2 << 1 << true << false
            << "23" << 3;
        // Nine levels with 1 star plus 3 new ones make 12, short of the 20 the door needs. The
        // count still moves to 11, but the player is not told of a level that cannot be entered.
        QTest::newRow("level 10 below the expert door: counted, not reported")
            << QVariantMap{{"fast_tap_stars", "111111111"}, {"fast_tap_unlocked", 10}} << 10 << 3 << 0 << true
            << false << "1111111113" << 11;
        // Nine levels with 2 stars and one with 1 make 19, and the second star on level 10 makes
        // 20. The unlock is reported although the stored count was already 11, so the report
        // cannot rest on that count alone.
        QTest::newRow("level 10 reaching 20 stars opens the door")
            << QVariantMap{{"fast_tap_stars", "2222222221"}, {"fast_tap_unlocked", 11}} << 10 << 2 << 1 << true
            << true << "2222222222" << 11;
        // Level 20 is the last one, so the count stays at 20 and does not become 21.
        QTest::newRow("the final level opens nothing more")
            << QVariantMap{{"fast_tap_stars", "3333333333333333333"}, {"fast_tap_unlocked", 20}} << 20 << 1 << 0
            << true << false << "33333333333333333331" << 20;
        QTest::newRow("stars above three are held at three")
            << QVariantMap{} << 1 << 7 << 0 << true << true << "3" << 2;
        // Level 21 leaves stars and unlock count alone, yet the round still counts as played and
        // is saved, as the shared checks in level_result() require.
        QTest::newRow("a level past the ladder opens nothing")
            << QVariantMap{} << 21 << 3 << 0 << false << false << "" << 1;
    }

    void level_result()
    {
        QFETCH(QVariantMap, before);
        QFETCH(int, level);
        QFETCH(int, stars);
        QFETCH(int, previous_stars);
        QFETCH(bool, stars_improved);
        QFETCH(bool, next_unlocked);
        QFETCH(QString, stars_text);
        QFETCH(int, unlocked);
        given(before);
        const int writes_before = writes();
        QSignalSpy changed(&store(), &SaveManager::changed);

        const QVariantMap answer = progress().record_level_result("fast_tap", level, stars);

        QCOMPARE(answer.value("previous_stars").toInt(), previous_stars);
        QCOMPARE(answer.value("stars_improved").toBool(), stars_improved);
        QCOMPARE(answer.value("next_unlocked").toBool(), next_unlocked);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(writes() - writes_before, 1);
        const QVariantMap disk = on_disk();
        QCOMPARE(disk.value("fast_tap_stars").toString(), stars_text);
        QCOMPARE(disk.value("fast_tap_unlocked").toInt(), unlocked);
        QCOMPARE(disk.value("games_played").toInt(), 1);
    }

    // The door opens with the 20th star whatever level earns it; no round reports it.
    void expert_door_opens_with_the_twentieth_star()
    {
        // 19 stars with level 11 already counted as unlocked, so only the door keeps it shut.
        // Raising level 3 from 2 stars to 3 gives the 20th. The answer stays false, because the
        // level after 3 was open before.
        given({{"fast_tap_stars", "2222222221"}, {"fast_tap_unlocked", 11}});
        QVERIFY(!store().is_level_unlocked("fast_tap", 11));
        const QVariantMap answer = progress().record_level_result("fast_tap", 3, 3);
        QCOMPARE(answer.value("next_unlocked").toBool(), false);
        // A second store instead of on_disk(), because the check needs the store's own rules for
        // star totals and open levels, not just the raw fields.
        SaveManager reloaded(_dir->path(), [] { return NOW_UNIX; }, _files);
        QCOMPARE(reloaded.total_stars("fast_tap"), 20);
        QVERIFY(reloaded.is_level_unlocked("fast_tap", 11));
    }

    void unlock_next_level_data()
    {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("unlocked");
        // Level 3 has no digit in "11", so the next level is opened here without a star on the
        // current one.
        QTest::newRow("opens a locked next level") << QVariantMap{{"fast_tap_stars", "11"}, {"fast_tap_unlocked", 3}}
                                                   << "fast_tap" << 3 << 4;
        // Nine stars are below the 20 the door needs. Unlike record_level_result(), which moves
        // the count to 11 in this state, this call changes nothing.
        QTest::newRow("not through a closed expert door")
            << QVariantMap{{"fast_tap_stars", "111111111"}, {"fast_tap_unlocked", 10}} << "fast_tap" << 10 << 0;
        QTest::newRow("not past level 20") << QVariantMap{{"fast_tap_unlocked", 20}} << "fast_tap" << 20 << 0;
        QTest::newRow("not an open level") << QVariantMap{{"fast_tap_stars", "1"}} << "fast_tap" << 1 << 0;
        QTest::newRow("not below level 1") << QVariantMap{} << "fast_tap" << 0 << 0;
        QTest::newRow("not for an id that names no game") << QVariantMap{} << "stars" << 1 << 0;
    }

    // `unlocked` 0: nothing may be written or announced.
    void unlock_next_level()
    {
        QFETCH(QVariantMap, before);
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(int, unlocked);
        given(before);
        const int writes_before = writes();
        QSignalSpy changed(&store(), &SaveManager::changed);

        progress().unlock_next_level(game, level);

        // The expected level doubles as a flag: 0 means no signal and no write, and any other
        // value means exactly one of both.
        QCOMPARE(changed.count(), unlocked ? 1 : 0);
        QCOMPARE(writes() - writes_before, unlocked ? 1 : 0);
        if (unlocked)
            QCOMPARE(on_disk().value("fast_tap_unlocked").toInt(), unlocked);
    }

    void profile_round_gains_xp_and_levels()
    {
        // Level 0 marks a classic round. The 30 XP gained take the total from 45 to 75, which
        // crosses from player level 1 to 2, so the answer has to carry both the old and the new
        // level.
        given({{"xp", 45}});
        QSignalSpy changed(&store(), &SaveManager::changed);
        const int writes_before = writes();
        const QVariantMap answer =
            progress().record_profile_round("fast_tap", {{"level", 0}, {"score", 20}, {"is_new_best", true}});
        QCOMPARE(answer.value("xp_gained").toInt(), 30);
        QCOMPARE(answer.value("xp_before").toInt(), 45);
        QCOMPARE(answer.value("player_level_before").toInt(), 1);
        QCOMPARE(answer.value("player_level").toInt(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(writes() - writes_before, 1);
        const QVariantMap disk = on_disk();
        QCOMPARE(disk.value("xp").toInt(), 75);
        QCOMPARE(disk.value("fast_tap_rounds").toInt(), 1);
    }

    void xp_is_held_at_its_ceiling_but_the_gain_is_reported()
    {
        // 99,999,990 plus 60 would be 100,000,050. The stored total stops at 100,000,000, while
        // the answer still names the full 60 the round earned.
        given({{"xp", 99'999'990}});
        const QVariantMap answer = progress().record_profile_round(
            "number_rush", {{"level", 3}, {"stars", 3}, {"next_unlocked", true}, {"score", 500}});
        QCOMPARE(answer.value("xp_gained").toInt(), 60);
        QCOMPARE(on_disk().value("xp").toInt(), 100'000'000);
    }

    // The two calls of a real round, in the play screen's order.
    void a_first_round_earns_its_badges_once()
    {
        QVariantMap result{{"game_id", "fast_tap"}, {"score", 55}, {"level", 0}};
        // Joins the first call's answer to the round, so that the second call sees what was
        // decided there. record_result() must come first, since it counts the round as played.
        zk::record::add_missing(result, progress().record_result("fast_tap", result));
        const QVariantMap first = progress().record_profile_round("fast_tap", result);
        QCOMPARE(first.value("new_badges").toStringList(), (QStringList{"first_round", "tap_50"}));

        // The same round qualifies for the same badges again, but those already in the stored list
        // are neither announced nor added a second time.
        const QVariantMap again = progress().record_profile_round("fast_tap", result);
        QCOMPARE(again.value("new_badges").toStringList(), QStringList());
        QCOMPARE(on_disk().value("badges").toString(), QString("first_round,tap_50"));
    }

    void the_third_game_earns_all_games()
    {
        // Two of the three games have a round each. "first_round" is seeded as already earned, so
        // that the answer holds nothing but the badge under test.
        given({{"games_played", 2}, {"fast_tap_rounds", 1}, {"reaction_test_rounds", 1},
               {"badges", "first_round"}});
        // The round has 0 stars: a failed round still makes number_rush a played game, so no pass
        // is needed for this badge.
        progress().record_level_result("number_rush", 1, 0);
        const QVariantMap answer = progress().record_profile_round("number_rush", {{"level", 1}, {"score", 300}});
        QCOMPARE(answer.value("new_badges").toStringList(), QStringList{"all_games"});
    }

    void passing_level_20_earns_final_level()
    {
        // Levels 1 to 19 have one star each. "rounds_10" is left out of the seeded list although
        // 30 rounds are stored, so it is due as well and comes back ahead of "final_level".
        given({{"reaction_test_stars", "1111111111111111111"}, {"reaction_test_unlocked", 20},
               {"badges", "first_round,first_star"}, {"games_played", 30}, {"reaction_test_rounds", 30}});
        const QVariantMap level = progress().record_level_result("reaction_test", 20, 1);
        QCOMPARE(level.value("next_unlocked").toBool(), false);
        const QVariantMap answer = progress().record_profile_round(
            "reaction_test", {{"level", 20}, {"stars", 1}, {"score", 460}});
        QCOMPARE(answer.value("new_badges").toStringList(), (QStringList{"rounds_10", "final_level"}));
        QCOMPARE(on_disk().value("reaction_test_unlocked").toInt(), 20);
    }

    void share_earns_sharer_once()
    {
        given({{"games_played", 1}, {"fast_tap_rounds", 1}, {"badges", "first_round"}});
        QSignalSpy changed(&store(), &SaveManager::changed);
        const int writes_before = writes();
        QCOMPARE(progress().record_share(), QStringList{"sharer"});
        QCOMPARE(progress().record_share(), QStringList());
        // The second share earns nothing but still raises the share count, so it signals and saves
        // like the first.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(writes() - writes_before, 2);
        const QVariantMap disk = on_disk();
        QCOMPARE(disk.value("shares").toInt(), 2);
        QCOMPARE(disk.value("badges").toString(), QString("first_round,sharer"));
    }

    // Stored stats that a share finds due come along, and empty pieces of the stored list go.
    void share_awards_due_stats_badges_and_tidies_the_list()
    {
        // Ten rounds would earn "rounds_10", but it is already listed, so it is not returned. The
        // 3 stars on level 1 make two badges due. New badges follow the stored ones, which keep
        // their order.
        given({{"games_played", 10}, {"badges", "first_round,,rounds_10,"}, {"fast_tap_stars", "3"}});
        QCOMPARE(progress().record_share(), (QStringList{"first_star", "three_stars", "sharer"}));
        QCOMPARE(on_disk().value("badges").toString(), QString("first_round,rounds_10,first_star,three_stars,sharer"));
    }

    // A list that repeats an id up to its length cap must not lose every badge when one is added.
    void a_repeated_stored_list_keeps_its_badges()
    {
        // 33 ids of 11 characters and 32 commas make 395 characters.
        QStringList repeated;
        for (int i = 0; i < 33; ++i)
            repeated << "first_round";
        given({{"games_played", 1}, {"badges", repeated.join(',')}});
        // Checks the setup itself: had the store shortened or refused the list, the rest would not
        // test a full one. Repeats are then folded into one entry, which leaves room for "sharer".
        QCOMPARE(store().get_value("badges").toString().size(), 395);
        QCOMPARE(progress().record_share(), QStringList{"sharer"});
        QCOMPARE(on_disk().value("badges").toString(), QString("first_round,sharer"));
    }

    void write_failure_still_answers()
    {
        // Has to come before the fault is set, because the old best of 10 must really be in the
        // file for the check below.
        given({{"fast_tap_best", 10}});
        _files.fail(FaultyFileSystem::Op::OPEN_WRITE, 28, 0);
        QSignalSpy changed(&store(), &SaveManager::changed);
        // Must be announced before the call that logs it. It is a check as well, since Qt Test
        // fails the test if the message never comes. The 28 is the error number given to fail()
        // above.
        QTest::ignoreMessage(QtCriticalMsg, "Could not write save file (error 28).");
        const QVariantMap answer = progress().record_result("fast_tap", {{"score", 40}});
        QCOMPARE(answer.value("is_new_best").toBool(), true);
        QCOMPARE(answer.value("best_text").toString(), QString("40 taps"));
        // Listeners are told even though the save failed, because the values in memory did change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(on_disk().value("fast_tap_best").toInt(), 10);

        // The values in memory reach the file with the next successful save.
        _files.heal();
        // A share does not touch the tap best, so finding 40 in the file shows that a save writes
        // the whole state held in memory, not just the fields of the latest call.
        progress().record_share();
        QCOMPARE(on_disk().value("fast_tap_best").toInt(), 40);
    }

    void profile_stats_walks_all_games()
    {
        // "games_played" in the stats is the number of games with at least one round, here 2, and
        // not the stored field of that name, which is 7. Rounds are 4 + 3 and stars 3 + 2 + 1 + 1.
        // The 1 in the 20th place is what makes passed_final true.
        given({{"games_played", 7}, {"shares", 2}, {"fast_tap_rounds", 4}, {"number_rush_rounds", 3},
               {"fast_tap_stars", "321"}, {"number_rush_stars", "00000000000000000001"}});
        const QVariantMap expected{{"rounds", 7},        {"games_played", 2}, {"total_stars", 7},
                                   {"best_level_stars", 3}, {"passed_final", true}, {"shares", 2}};
        const QVariantMap stats = progress().profile_stats();
        // Compared as text, so that numbers and the bool go through one loop whatever integer type
        // the stats use.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(stats.value(it.key()).toString(), it.value().toString());
        QCOMPARE(progress().player_level(), 1);
    }

    void favourite_game_data()
    {
        QTest::addColumn<QVariantMap>("rounds");
        QTest::addColumn<QString>("favourite");
        QTest::newRow("no rounds") << QVariantMap{} << "";
        // Both games have 5 rounds, so a later game needs strictly more rounds to take the lead.
        QTest::newRow("a tie goes to the earlier game")
            << QVariantMap{{"fast_tap_rounds", 5}, {"number_rush_rounds", 5}} << "fast_tap";
        QTest::newRow("most rounds")
            << QVariantMap{{"fast_tap_rounds", 2}, {"reaction_test_rounds", 6}, {"number_rush_rounds", 5}}
            << "reaction_test";
    }

    void favourite_game()
    {
        QFETCH(QVariantMap, rounds);
        QFETCH(QString, favourite);
        given(rounds);
        QCOMPARE(progress().favourite_game(), favourite);
    }

    void a_round_in_a_batch_is_one_write_data()
    {
        QTest::addColumn<int>("level"); // 0: a classic round
        QTest::addColumn<int>("stars");
        QTest::newRow("classic round") << 0 << 0;
        QTest::newRow("ladder round with a star") << 1 << 2;
    }

    // The round's counters, XP and badges reach the file together, and each call answers what it
    // answers alone.
    void a_round_in_a_batch_is_one_write()
    {
        QFETCH(int, level);
        QFETCH(int, stars);
        // Takes the recorder as a parameter, so the same round can be played once unbatched and
        // once in a batch. Level 0 goes to record_result(), other levels to record_level_result(),
        // and the merged map is what gets compared.
        auto play = [&](ProgressRecorder &recorder) {
            QVariantMap result{{"game_id", "fast_tap"}, {"score", 55}, {"level", level}, {"stars", stars}};
            zk::record::add_missing(result, level == 0 ? recorder.record_result("fast_tap", result)
                                                       : recorder.record_level_result("fast_tap", level, stars));
            zk::record::add_missing(result, recorder.record_profile_round("fast_tap", result));
            return result;
        };
        // The reference run has its own directory and file system, so it neither shares fields
        // with the store under test nor adds to writes().
        QTemporaryDir alone_dir;
        zk::PosixFileSystem alone_files;
        SaveManager alone(alone_dir.path(), [] { return NOW_UNIX; }, alone_files);
        ProgressRecorder alone_progress(alone);
        const QVariantMap expected = play(alone_progress);

        const int writes_before = writes();
        QSignalSpy changed(&store(), &SaveManager::changed);
        QVariantMap answered;
        {
            // The batch lasts until the closing brace and has to be a named object; an unnamed one
            // would end on this same line. Until then the recorder's answers come from memory
            // while nothing is written or signalled.
            const zk::SaveBatch batch(&store());
            answered = play(progress());
            QCOMPARE(writes(), writes_before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(on_disk().value("games_played"), QVariant::fromValue(qint64(0)));
        }
        // Leaving the block ended the batch, which let out one save and one signal for both
        // recorder calls together.
        QCOMPARE(writes() - writes_before, 1);
        QCOMPARE(changed.count(), 1);
        // The whole merged map must match, so a recorder call may not answer differently because
        // its save was put off.
        QCOMPARE(answered, expected);
        const QVariantMap disk = on_disk();
        QCOMPARE(disk.value("games_played"), QVariant::fromValue(qint64(1)));
        QCOMPARE(disk.value("fast_tap_rounds"), QVariant::fromValue(qint64(1)));
        QCOMPARE(disk.value("xp"), alone.get_value("xp"));
        QCOMPARE(disk.value("badges"), alone.get_value("badges"));
    }

    void badges_read_the_stored_order()
    {
        // The empty pieces are skipped, but the order stays as stored and is not sorted into the
        // order of earning.
        given({{"badges", ",sharer,,first_round"}});
        QCOMPARE(progress().badges(), (QStringList{"sharer", "first_round"}));
        QVERIFY(progress().has_badge("first_round"));
        QVERIFY(!progress().has_badge("rush_800"));
        // The stored text does contain empty pieces, so a plain search for "" would find one; an
        // empty id must still count as not owned.
        QVERIFY(!progress().has_badge(""));
    }
};

// Runs with a core application only, so the tests need no display. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProgressRecorder)
#include "test_progress_recorder.moc"

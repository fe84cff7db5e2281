/*
 * Checks what happens when one finished round is handed to the recording service: which keys its
 * answer gains, how often the save file is written, and what the ad pacing and the leaderboard
 * queue learn. Each test builds its own set of services over a temporary folder and a file system
 * that can fail on demand, calls record_round once, then looks at the returned map and at the
 * services themselves. The services share one save manager, so a round's effects show up in its
 * stored values and in the count of renames.
 */
#include "../support/manual_scheduler.h"
#include "faulty_file_system.h"
#include "core/levels.h"
#include "core/posix_file_system.h"
#include "core/round_history.h"
#include "core/round_result.h"
#include "platform/absent_ad_sdk.h"
#include "platform/absent_games_sdk.h"
#include "services/ads.h"
#include "services/play_games.h"
#include "services/progress_recorder.h"
#include "services/round_recording.h"
#include "services/save_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zk::test::FaultyFileSystem;
namespace round_key = zk::round_key;

namespace {

constexpr qint64 NOW_UNIX = 1'800'000'000;

// The services that keep a round, over a temporary save directory, without a window.
struct Keepers
{
    // Declared in the order of need: members are built top to bottom and destroyed bottom to top,
    // so the folder and the file system exist before the save manager that uses them and outlive
    // it, and the recorder that points at the other services goes first.
    QTemporaryDir dir;
    FaultyFileSystem files;
    // The clock stands still, so a test can compute the day a round is filed under from the same
    // constant instead of from today's date.
    zk::SaveManager save{dir.path(), [] { return NOW_UNIX; }, files};
    zk::ProgressRecorder progress{save};
    zk::AbsentAdSdk ad_sdk;
    ManualScheduler scheduler;
    zk::Ads ads{ad_sdk, save, [] { return qint64(0); }, scheduler};
    zk::AbsentGamesSdk games_sdk;
    zk::PlayGames play_games{games_sdk, save};
    zk::RoundRecording recording{save, progress, &ads, &play_games};

    // A save reaches its final name by a rename, so counting renames counts saves. Failed attempts
    // count too: the failing row of one_write_per_round still expects one more.
    int writes() const { return files.calls(FaultyFileSystem::Op::RENAME); }
};

} // namespace

class TestRoundRecording : public QObject
{
    Q_OBJECT

private slots:
    // Each recorder reads what the ones before it added: the experience of a round depends on the
    // best or the unlock it earned.
    void merges_every_recorder_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<QVariantMap>("board");
        QTest::addColumn<QVariantMap>("expected");
        // Keys the answer must lack. The expected map is a sample of the answer: a key in neither
        // column goes unchecked, so a recorder that adds a new one breaks no row.
        QTest::addColumn<QStringList>("absent");

        const QStringList level_keys{"stars", "star_hint", "previous_stars", "stars_improved", "next_unlocked"};
        const QStringList best_keys{"is_new_best", "best_text", "previous_best_text"};

        // With nothing stored before, a score of 12 is a best and earns 30 instead of the 10 of
        // the next row. The previous best is an empty text, yet its key must be there.
        QTest::newRow("classic first best: the new best's experience")
            << "fast_tap" << 0 << QVariantMap{{"score", 12}, {"value_text", "12"}}
            << QVariantMap{{"score", 12},
                           {"value_text", "12"},
                           {"level", 0},
                           {"is_new_best", true},
                           {"best_text", "12 taps"},
                           {"previous_best_text", ""},
                           {"xp_gained", 30},
                           {"xp_before", 0},
                           {"player_level_before", 1},
                           {"player_level", 1},
                           {"new_badges", QStringList{"first_round"}}}
            << level_keys;
        // The best keys are still present here, false and empty, because the round is classic; two
        // of the ladder rows below expect the same keys to be missing altogether.
        QTest::newRow("classic round of no taps: no best, plain experience")
            << "fast_tap" << 0 << QVariantMap{{"score", 0}}
            << QVariantMap{{"level", 0}, {"is_new_best", false}, {"best_text", ""}, {"xp_gained", 10}} << level_keys;
        // An empty save has 0 previous stars, so three stars count as improved and the next level
        // opens, which lifts the experience from the 10 of a failed attempt to 60.
        QTest::newRow("level passed with three stars: the unlock's experience")
            << "fast_tap" << 1 << QVariantMap{{"score", 60}}
            << QVariantMap{{"level", 1},
                           {"stars", 3},
                           {"star_hint", ""},
                           {"previous_stars", 0},
                           {"stars_improved", true},
                           {"next_unlocked", true},
                           {"xp_gained", 60},
                           {"new_badges", QStringList{"first_round", "first_star", "three_stars", "tap_50"}}}
            << best_keys;
        // The expected hint is asked from Levels with the same game, level and score, so the row
        // checks what is passed on and does not pin the wording.
        QTest::newRow("level failed: no stars, a hint, nothing opened")
            << "fast_tap" << 1 << QVariantMap{{"score", 30}}
            << QVariantMap{{"level", 1},
                           {"stars", 0},
                           {"star_hint", zk::Levels::next_star_hint("fast_tap", 1, 30)},
                           {"stars_improved", false},
                           {"next_unlocked", false},
                           {"xp_gained", 10}}
            << best_keys;
        QTest::newRow("level without a score counts as 0")
            << "number_rush" << 2 << QVariantMap{} << QVariantMap{{"level", 2}, {"stars", 0}, {"xp_gained", 10}}
            << best_keys;
        // The board brings 999 and 999 comes back, although a first best is worth 30 by itself;
        // is_new_best, which the board left out, is still added.
        QTest::newRow("a key the board set is never replaced")
            << "fast_tap" << 0 << QVariantMap{{"score", 5}, {"xp_gained", 999}}
            << QVariantMap{{"is_new_best", true}, {"xp_gained", 999}} << level_keys;
    }

    void merges_every_recorder()
    {
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(QVariantMap, board);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, absent);

        Keepers keepers;
        const QVariantMap result = keepers.recording.record_round(game, level, board);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // Lists compare by their items: the recorder answers a QStringList, a table row a list.
            if (it.value().typeId() == QMetaType::QStringList)
                QCOMPARE(result.value(it.key()).toStringList(), it.value().toStringList());
            else
                QCOMPARE(result.value(it.key()), it.value());
        }
        for (const QString &key : absent)
            QVERIFY2(!result.contains(key), qPrintable(key));
    }

    // All recorders of a round reach the file together, once, with one `changed`; a failed write
    // still answers the whole record, from the values in memory.
    void one_write_per_round_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("write_fails");
        // Only a classic round joins the game's history, in the same write.
        QTest::addColumn<bool>("kept_in_history");

        QTest::newRow("classic") << 0 << false << true;
        QTest::newRow("ladder level") << 3 << false << false;
        QTest::newRow("classic, the write fails") << 0 << true << true;
    }

    void one_write_per_round()
    {
        QFETCH(int, level);
        QFETCH(bool, write_fails);
        QFETCH(bool, kept_in_history);

        Keepers keepers;
        // Stored before the rename count and the spy are set up, so whatever this call writes or
        // signals is not charged to the round.
        keepers.save.set_value(QStringLiteral("fast_tap_unlocked"), 3);
        const int writes_before = keepers.writes();
        if (write_fails)
            keepers.files.fail(FaultyFileSystem::Op::RENAME, EIO);
        QSignalSpy changed(&keepers.save, &zk::SaveManager::changed);

        // An expected message that does not arrive fails the test, so this also demands that the
        // failed write is logged as critical.
        if (write_fails)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write save file")));
        const QVariantMap result = keepers.recording.record_round(QStringLiteral("fast_tap"), level, {{"score", 50}});

        QCOMPARE(keepers.writes(), writes_before + 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(result.contains(round_key::XP_GAINED));
        QCOMPARE(keepers.save.get_value(QStringLiteral("games_played")), QVariant(qint64(1)));
        QCOMPARE(keepers.save.get_value(QStringLiteral("fast_tap_rounds")), QVariant(qint64(1)));
        // A kept round is filed as day:score, here the fixed clock's day followed by ":50". After
        // a ladder round the entry reads as an empty string.
        const QString history = kept_in_history
            ? QStringLiteral("%1:50").arg(zk::RoundHistory::day_of(NOW_UNIX)) : QString();
        QCOMPARE(keepers.save.get_value(QStringLiteral("fast_tap_history")).toString(), history);
        // A second manager on the real file system reads the folder afresh, which shows that the
        // entry reached the disk and not just memory. The failing row skips this, since its rename
        // did not go through.
        if (!write_fails) {
            zk::PosixFileSystem files;
            const zk::SaveManager reloaded(keepers.dir.path(), [] { return NOW_UNIX; }, files);
            QCOMPARE(reloaded.get_value(QStringLiteral("fast_tap_history")).toString(), history);
        }
    }

    // Every finished round counts towards the ad pacing; only a classic new best goes to the game's
    // leaderboard (it waits there, with no games service to send it to).
    void counts_for_ads_and_leaderboards_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("score");
        QTest::addColumn<bool>("submitted");

        QTest::newRow("classic new best") << 0 << qint64(40) << true;
        QTest::newRow("classic round of no taps") << 0 << qint64(0) << false;
        QTest::newRow("ladder level") << 1 << qint64(40) << false;
    }

    void counts_for_ads_and_leaderboards()
    {
        QFETCH(int, level);
        QFETCH(qint64, score);
        QFETCH(bool, submitted);

        Keepers keepers;
        keepers.recording.record_round(QStringLiteral("fast_tap"), level, {{"score", score}});

        QCOMPARE(keepers.ads.pacing.rounds_this_session(), 1);
        // A score of 0 and a ladder level both leave the queue without an entry for the game,
        // while a classic 40 must wait there with its exact score.
        QCOMPARE(keepers.play_games.pending_bests().contains(QStringLiteral("fast_tap")), submitted);
        if (submitted)
            QCOMPARE(keepers.play_games.pending_bests().value(QStringLiteral("fast_tap")), score);
    }
};

QTEST_GUILESS_MAIN(TestRoundRecording)
#include "test_round_recording.moc"

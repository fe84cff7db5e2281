/*
 * Tests PlayGames over a scripted games service: which scores are held back, when they are sent,
 * and how loaded boards are reported. Rig joins it to a real SaveManager in a temporary folder,
 * and StartedRig also starts it and spies on its loading signals. The simulated service answers
 * through a scheduler, so a test makes its requests, calls settle to let the answers in, and then
 * reads the signals, the pending bests or the service's log of calls.
 */
#include "event_loop.h"

#include "core/posix_file_system.h"
#include "platform/absent_games_sdk.h"
#include "platform/simulated_games_sdk.h"
#include "services/play_games.h"
#include "services/save_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zk::GamesScore;
using zk::GamesSdk;
using zk::LeaderboardIds;
using zk::PlayGames;
using zk::SimulatedGamesSdk;

using Pending = QMap<QString, qint64>;

// Lets the ids travel as a test data column; the macro has to stand outside any namespace and
// before the first use of the type in one.
Q_DECLARE_METATYPE(zk::LeaderboardIds)

namespace {

// The arguments follow the board order; an empty string leaves that board without an id.
LeaderboardIds ids_of(const QString &fast_tap, const QString &reaction_test, const QString &number_rush,
                      const QString &stars)
{
    return {{{"fast_tap", fast_tap}, {"reaction_test", reaction_test}, {"number_rush", number_rush}, {"stars", stars}}};
}

const LeaderboardIds CONFIGURED = ids_of("lb_fast", "lb_reaction", "lb_rush", "lb_stars");

class Rig
{
public:
    // The clock is fixed, so saving doesn't depend on the time of the run. The sdk is only
    // borrowed and must outlive the rig.
    explicit Rig(GamesSdk &sdk, const LeaderboardIds &ids = CONFIGURED)
        : save(dir.path(), [] { return qint64(1'800'000'000); }, file_system)
        , play_games(sdk, save, ids)
    {
    }

    // The members are built in this order because each needs the ones above it: the save is given
    // the folder's path and the file system, and PlayGames is given the save. They are torn down
    // in reverse, so the folder goes last.
    QTemporaryDir dir;
    zk::PosixFileSystem file_system;
    zk::SaveManager save;
    PlayGames play_games;
};

// The answers and the simulated service, made before the rig that is handed them.
struct SimulatedService
{
    explicit SimulatedService(const SimulatedGamesSdk::Script &script) : sdk(script, answers) {}

    // Declared before the sdk, which is handed this scheduler when it is constructed.
    ManualScheduler answers;
    SimulatedGamesSdk sdk;
};

// The service started over the simulated one with its first answers in, and spies on the boards
// and own scores it loads from then on.
struct StartedRig : SimulatedService, Rig
{
    explicit StartedRig(const SimulatedGamesSdk::Script &script, const LeaderboardIds &ids = CONFIGURED)
        : SimulatedService(script), Rig(sdk, ids)
    {
        play_games.start();
        settle(answers);
    }

    // Member initialisers run before the constructor's body, so both spies are already connected
    // when start is called there. They come after the bases, whose play_games they listen to.
    QSignalSpy scores{&play_games, &PlayGames::scores_loaded};
    QSignalSpy mine{&play_games, &PlayGames::my_score_loaded};
};

// The player id "me" is what the tests give as holder of a score that should count as the player's
// own.
SimulatedGamesSdk::Script signed_in_script()
{
    SimulatedGamesSdk::Script script;
    script.already_signed_in = true;
    script.player_id = "me";
    script.player_name = "Zed";
    return script;
}

// The score text is just the raw number in digits, so 90 becomes "90". An empty holder id stands
// for a holder the service doesn't name.
GamesScore score(qint64 rank, const QString &name, qint64 raw, const QString &holder_id)
{
    return GamesScore{rank, name, QString::number(raw), raw, holder_id};
}

// Gives each submission as "id value", such as "lb_fast 40", in the order the service got them, so
// that order can be compared as well.
QStringList submissions(const SimulatedGamesSdk &sdk)
{
    QStringList out;
    for (const auto &[id, value] : sdk.submissions())
        out << QStringLiteral("%1 %2").arg(id).arg(value);
    return out;
}

} // namespace

class TestPlayGames : public QObject
{
    Q_OBJECT

private slots:
    void pending_bests_keep_the_better_score_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<Pending>("pending");
        // A later 25 doesn't replace 30, but 40 does.
        QTest::newRow("higher is better") << "fast_tap" << QList<qint64>{30, 25, 40} << Pending{{"fast_tap", 40}};
        // For reaction times the lowest wins: 240 replaces 250, 260 is dropped and the second 240
        // changes nothing.
        QTest::newRow("lower is better for reactions")
            << "reaction_test" << QList<qint64>{250, 240, 260, 240} << Pending{{"reaction_test", 240}};
        QTest::newRow("total stars") << "stars" << QList<qint64>{3, 7, 5} << Pending{{"stars", 7}};
        QTest::newRow("zero and below are never held") << "number_rush" << QList<qint64>{0, -5} << Pending{};
        QTest::newRow("unknown board") << "chess" << QList<qint64>{10} << Pending{};
        // Too large a value is lowered to the bound and kept, not thrown away: 62428 is held as
        // 999.
        QTest::newRow("taps held at the stored best's bound")
            << "fast_tap" << QList<qint64>{62'428} << Pending{{"fast_tap", 999}};
        // Unlike a value above the bound, one that is too low for a real reaction is refused
        // outright. Raising it to a limit would give the player a best that was never earned.
        QTest::newRow("a guessed reaction is no score") << "reaction_test" << QList<qint64>{50} << Pending{};
        // Both values are brought down to 5000, so the better of the two is still the bound.
        QTest::newRow("a reaction beyond the bound")
            << "reaction_test" << QList<qint64>{9000, 7000} << Pending{{"reaction_test", 5000}};
        QTest::newRow("points held at the bound") << "number_rush" << QList<qint64>{4000} << Pending{{"number_rush", 1000}};
        QTest::newRow("stars held at three games' worth") << "stars" << QList<qint64>{999} << Pending{{"stars", 180}};
    }

    // The service is present but the player is signed out, so every submission ends in the pending
    // bests and none reaches the service.
    void pending_bests_keep_the_better_score()
    {
        QFETCH(QString, board);
        QFETCH(QList<qint64>, scores);
        QFETCH(Pending, pending);
        ManualScheduler answers;
        SimulatedGamesSdk sdk(answers);
        Rig rig(sdk);
        rig.play_games.start();
        settle(answers);
        QVERIFY(rig.play_games.is_available());
        QVERIFY(!rig.play_games.is_signed_in());
        for (qint64 value : scores)
            rig.play_games.submit(board, value);
        QCOMPARE(rig.play_games.pending_bests(), pending);
        QVERIFY(sdk.submissions().isEmpty());
    }

    void pending_bests_go_out_after_sign_in()
    {
        ManualScheduler answers;
        SimulatedGamesSdk sdk(answers);
        Rig rig(sdk);
        QSignalSpy auth(&rig.play_games, &PlayGames::auth_changed);
        rig.play_games.start();
        settle(answers);
        // Stars are submitted first but go out last, so sending doesn't follow the order of
        // submission. Of the two tap scores only the better one, 40, is sent.
        rig.play_games.submit("stars", 4);
        rig.play_games.submit("fast_tap", 30);
        rig.play_games.submit("fast_tap", 40);
        rig.play_games.submit("reaction_test", 250);

        rig.play_games.sign_in();
        settle(answers);
        // Starting reports that the player is signed out, and the sign-in then reports true. Both
        // signals are expected, even though the first changes nothing for a player who was never
        // signed in.
        QCOMPARE(auth.size(), 2);
        QCOMPARE(auth.at(0).at(0).toBool(), false);
        QCOMPARE(auth.at(1).at(0).toBool(), true);
        QCOMPARE(submissions(sdk), (QStringList{"lb_fast 40", "lb_reaction 250", "lb_stars 4"}));
        // Once sent, the bests must leave the pending list, or they would go out again at the next
        // sign-in.
        QVERIFY(rig.play_games.pending_bests().isEmpty());

        // When signed in, a score goes straight out without being compared to the 40 sent before;
        // nothing is held back for being lower.
        rig.play_games.submit("fast_tap", 12);
        QCOMPARE(submissions(sdk).last(), "lb_fast 12");
    }

    void boards_without_ids_keep_their_scores_pending()
    {
        ManualScheduler answers;
        SimulatedGamesSdk sdk(signed_in_script(), answers);
        // Default ids are empty for every board, so being signed in isn't enough to send anything.
        Rig rig(sdk, LeaderboardIds{});
        QSignalSpy player(&rig.play_games, &PlayGames::player_loaded);
        // Submitting before start is allowed; the scores are held until the service is ready.
        rig.play_games.submit("fast_tap", 30);
        rig.play_games.submit("reaction_test", 250);
        rig.play_games.start();
        settle(answers);

        QVERIFY(rig.play_games.is_signed_in());
        // A score with no board to go to stays pending instead of being dropped, so it can still
        // be sent by a build that has the ids.
        QCOMPARE(rig.play_games.pending_bests(), (Pending{{"fast_tap", 30}, {"reaction_test", 250}}));
        QVERIFY(sdk.submissions().isEmpty());
        // The player's name doesn't depend on the boards: it is loaded once, even when no board
        // has an id.
        QCOMPARE(player.size(), 1);
        QCOMPARE(rig.play_games.display_name(), "Zed");
        QVERIFY(sdk.calls().contains("load_current_player force=0"));
        for (const QString &board : rig.play_games.board_names())
            QVERIFY(!rig.play_games.is_configured(board));
    }

    void refused_sign_in_keeps_pending_bests()
    {
        SimulatedGamesSdk::Script script;
        script.sign_in_ok = false;
        ManualScheduler answers;
        SimulatedGamesSdk sdk(script, answers);
        Rig rig(sdk);
        QSignalSpy auth(&rig.play_games, &PlayGames::auth_changed);
        rig.play_games.start();
        rig.play_games.submit("number_rush", 700);
        // Called before the answer to start has come in, so the answers to both are let in
        // together below.
        rig.play_games.sign_in();
        settle(answers);
        // One signal answers the start and one the refused sign-in. Both carry false, and the
        // refusal must not clear or send the held score.
        QCOMPARE(auth.size(), 2);
        QCOMPARE(auth.at(1).at(0).toBool(), false);
        QCOMPARE(rig.play_games.pending_bests(), (Pending{{"number_rush", 700}}));
        QVERIFY(sdk.submissions().isEmpty());
    }

    void submit_round_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QVariantMap>("stars");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("classic new best, no stars")
            << "fast_tap" << QVariantMap{{"level", 0}, {"is_new_best", true}, {"score", 57}} << QVariantMap{}
            << QStringList{"lb_fast 57"};
        // The stars are saved as one digit for each level, and the total is their sum: "33" is 3 +
        // 3 = 6. The total goes out after the best.
        QTest::newRow("classic new best with stars")
            << "reaction_test" << QVariantMap{{"level", 0}, {"is_new_best", true}, {"score", 231}}
            << QVariantMap{{"fast_tap_stars", "33"}} << QStringList{"lb_reaction 231", "lb_stars 6"};
        // With no new best and a star total of zero, nothing is worth sending.
        QTest::newRow("classic, not a new best, no stars")
            << "fast_tap" << QVariantMap{{"level", 0}, {"is_new_best", false}, {"score", 20}} << QVariantMap{}
            << QStringList{};
        // The star total is sent after a round even when that round brought no new best.
        QTest::newRow("classic, not a new best, with stars")
            << "number_rush" << QVariantMap{{"level", 0}, {"is_new_best", false}, {"score", 600}}
            << QVariantMap{{"number_rush_stars", "3"}} << QStringList{"lb_stars 3"};
        // Totals run over all the games: 1 + 1 + 1 + 1 + 2 from number_rush and 1 from
        // reaction_test make 7. The score of 800 stays behind because level 5 isn't the classic
        // round, though it is flagged as a new best.
        QTest::newRow("level round sends only the star total")
            << "number_rush" << QVariantMap{{"level", 5}, {"is_new_best", true}, {"score", 800}}
            << QVariantMap{{"number_rush_stars", "11112"}, {"reaction_test_stars", "1"}} << QStringList{"lb_stars 7"};
        // The bound holds for scores sent at once as well as for pending ones.
        QTest::newRow("a storm of taps goes out as the stored best")
            << "fast_tap" << QVariantMap{{"level", 0}, {"is_new_best", true}, {"score", 62'428}} << QVariantMap{}
            << QStringList{"lb_fast 999"};
        // An empty result must not send a best with a made-up score; only the stars go out.
        QTest::newRow("missing keys count as a classic round without a best")
            << "fast_tap" << QVariantMap{} << QVariantMap{{"fast_tap_stars", "1"}} << QStringList{"lb_stars 1"};
    }

    void submit_round()
    {
        QFETCH(QString, game);
        QFETCH(QVariantMap, result);
        QFETCH(QVariantMap, stars);
        QFETCH(QStringList, sent);
        ManualScheduler answers;
        SimulatedGamesSdk sdk(signed_in_script(), answers);
        Rig rig(sdk);
        for (auto it = stars.cbegin(); it != stars.cend(); ++it)
            rig.save.set_value(it.key(), it.value());
        rig.play_games.start();
        settle(answers);
        rig.play_games.submit_round(game, result);
        QCOMPARE(submissions(sdk), sent);
    }

    void load_board_asks_for_the_span_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("sdk_span");
        QTest::addColumn<int>("label");
        QTest::newRow("daily") << int(PlayGames::DAILY) << "daily" << int(PlayGames::DAILY);
        QTest::newRow("weekly") << int(PlayGames::WEEKLY) << "weekly" << int(PlayGames::WEEKLY);
        QTest::newRow("all time") << int(PlayGames::ALL_TIME) << "all_time" << int(PlayGames::ALL_TIME);
        // The answer carries the all-time label and not the 7 that was asked for, so a listener
        // can rely on getting one of the three known spans.
        QTest::newRow("unknown span means all time") << 7 << "all_time" << int(PlayGames::ALL_TIME);
    }

    void load_board_asks_for_the_span()
    {
        QFETCH(int, span);
        QFETCH(QString, sdk_span);
        QFETCH(int, label);
        SimulatedGamesSdk::Script script = signed_in_script();
        // The three holders cover another player, the player and an unnamed one, which is what the
        // is_me checks below rest on.
        script.top_scores.insert("lb_fast", {score(1, "Ann", 90, "ann"), score(2, "Zed", 60, "me"),
                                             score(3, "Bob", 50, "")});
        StartedRig rig(script);

        rig.play_games.load_board("fast_tap", span);
        // One load makes two requests: the public top 25, forced past any cached copy, and the
        // player's own score for the same span.
        QVERIFY(rig.sdk.calls().contains(QStringLiteral("load_top_scores lb_fast %1 public max=25 force=1").arg(sdk_span)));
        QVERIFY(rig.sdk.calls().contains(QStringLiteral("load_player_score lb_fast %1 public").arg(sdk_span)));
        // Nothing may be reported within the call itself; the boards arrive only once the
        // scheduler has let the answers run.
        QCOMPARE(rig.scores.size(), 0);
        settle(rig.answers);

        QCOMPARE(rig.scores.size(), 1);
        QCOMPARE(rig.scores.at(0).at(0).toString(), "fast_tap");
        QCOMPARE(rig.scores.at(0).at(1).toInt(), label);
        const QVariantList entries = rig.scores.at(0).at(2).toList();
        QCOMPARE(entries.size(), 3);
        const QVariantMap first = entries.at(0).toMap();
        // Compares the whole map, so renaming, adding or dropping a key fails here. The rank and
        // score must be qint64 for the variants to match.
        QCOMPARE(first, (QVariantMap{{"rank", qint64(1)}, {"name", "Ann"}, {"score_text", "90"},
                                      {"score", qint64(90)}, {"is_me", false}}));
        QCOMPARE(entries.at(1).toMap().value("is_me").toBool(), true);
        QCOMPARE(entries.at(2).toMap().value("is_me").toBool(), false);

        QCOMPARE(rig.mine.size(), 1);
        QCOMPARE(rig.mine.at(0).at(1).toInt(), label);
        // The own score comes from the second request and is marked as the player's without a look
        // at the list.
        const QVariantMap own = rig.mine.at(0).at(2).toMap();
        QCOMPARE(own.value("rank").toInt(), 2);
        QCOMPARE(own.value("is_me").toBool(), true);
    }

    void late_answers_keep_the_span_they_were_asked_for()
    {
        SimulatedGamesSdk::Script script = signed_in_script();
        script.any_top_scores = {score(1, "Zed", 10, "me")};
        StartedRig rig(script);

        // Holding keeps the answers back in the order asked, so the test can let them through in
        // another order.
        rig.sdk.answers().set_holding(true);
        rig.play_games.load_board("stars", PlayGames::ALL_TIME);
        rig.play_games.load_board("stars", PlayGames::DAILY);
        // Two loads of two requests each: numbers 0 and 1 belong to the all-time load, 2 and 3 to
        // the daily one.
        QCOMPARE(rig.sdk.answers().held_count(), 4);
        rig.sdk.answers().release(3); // the newer request answers first
        // Going from 3 down to 2 keeps the numbers right, because taking out the last one doesn't
        // shift those before it.
        rig.sdk.answers().release(2);
        rig.sdk.answers().release_all();
        settle(rig.answers);

        QCOMPARE(rig.scores.size(), 2);
        // The daily answer came first and must be labelled daily. If the label were taken from the
        // latest request instead of the answer, the all-time board that follows would be called
        // daily too.
        QCOMPARE(rig.scores.at(0).at(1).toInt(), int(PlayGames::DAILY));
        QCOMPARE(rig.scores.at(1).at(1).toInt(), int(PlayGames::ALL_TIME));
        QCOMPARE(rig.mine.size(), 2);
        QCOMPARE(rig.mine.at(0).at(1).toInt(), int(PlayGames::DAILY));
        QCOMPARE(rig.mine.at(1).at(1).toInt(), int(PlayGames::ALL_TIME));
    }

    void is_me_needs_two_equal_ids_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("is_me");
        QTest::newRow("same player") << "p1" << "p1" << true;
        QTest::newRow("another player") << "p2" << "p1" << false;
        QTest::newRow("holder unknown") << "" << "p1" << false;
        // Two empty ids are equal as strings, yet they say nothing about who holds the score, so
        // they must not mark it as the player's.
        QTest::newRow("holder and player ids both unknown") << "" << "" << false;
    }

    void is_me_needs_two_equal_ids()
    {
        QFETCH(QString, holder);
        QFETCH(QString, player);
        QFETCH(bool, is_me);
        SimulatedGamesSdk::Script script = signed_in_script();
        script.player_id = player;
        // The holder is the one thing that varies in the entry, so is_me can only follow from the
        // two ids.
        script.top_scores.insert("lb_rush", {score(4, "Someone", 300, holder)});
        StartedRig rig(script);
        rig.play_games.load_board("number_rush", PlayGames::WEEKLY);
        settle(rig.answers);
        QCOMPARE(rig.scores.size(), 1);
        QCOMPARE(rig.scores.at(0).at(2).toList().at(0).toMap().value("is_me").toBool(), is_me);
    }

    void board_for_id_data()
    {
        QTest::addColumn<LeaderboardIds>("ids");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("board");
        // Boards without an id all store an empty string, so a plain comparison would find the
        // first of them; an empty id has to be turned away before the search.
        QTest::newRow("empty id, build without ids") << LeaderboardIds{} << "" << "";
        QTest::newRow("empty id, build with ids") << CONFIGURED << "" << "";
        QTest::newRow("unknown id") << CONFIGURED << "lb_other" << "";
        QTest::newRow("configured id") << CONFIGURED << "lb_reaction" << "reaction_test";
        QTest::newRow("stars board") << CONFIGURED << "lb_stars" << "stars";
        // Reaction_test and number_rush share the id here, and the earlier one in board order is
        // the answer. The fast_tap board has no id and is passed over.
        QTest::newRow("shared id names the first board")
            << ids_of("", "same", "same", "") << "same" << "reaction_test";
    }

    void board_for_id()
    {
        QFETCH(LeaderboardIds, ids);
        QFETCH(QString, id);
        QFETCH(QString, board);
        // The lookup uses only the ids, so it works with no service at all and without a call to
        // start.
        zk::AbsentGamesSdk sdk;
        Rig rig(sdk, ids);
        QCOMPARE(rig.play_games.board_for_id(id), board);
    }

    void answers_naming_no_board_are_ignored()
    {
        // Three boards have empty ids, so an empty id in an answer could be wrongly matched to one
        // of them.
        StartedRig rig(signed_in_script(), ids_of("", "", "", "lb_stars"));
        const QList<GamesScore> list{score(1, "Ann", 5, "ann")};
        // Emits the service's signals directly, to bring in answers that no request of PlayGames
        // would have caused.
        emit rig.sdk.top_scores_loaded("", GamesSdk::TimeSpan::AllTime, list);
        emit rig.sdk.top_scores_loaded("lb_unknown", GamesSdk::TimeSpan::AllTime, list);
        emit rig.sdk.player_score_loaded("", GamesSdk::TimeSpan::AllTime, true, list.first());
        // This board is known, but the flag says no score came with the answer, so the blank score
        // must not be reported as the player's.
        emit rig.sdk.player_score_loaded("lb_stars", GamesSdk::TimeSpan::AllTime, false, GamesScore{});
        settle(rig.answers);
        QCOMPARE(rig.scores.size(), 0);
        QCOMPARE(rig.mine.size(), 0);
    }

    void loads_and_native_view_need_sign_in_and_an_id_data()
    {
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("asked");
        QTest::newRow("signed in, configured board") << true << "stars" << true;
        // The board has an id in this case, so being signed out is the only reason to refuse.
        QTest::newRow("signed out") << false << "stars" << false;
        QTest::newRow("board without id") << true << "fast_tap" << false;
        QTest::newRow("unknown board") << true << "chess" << false;
    }

    void loads_and_native_view_need_sign_in_and_an_id()
    {
        QFETCH(bool, signed_in);
        QFETCH(QString, board);
        QFETCH(bool, asked);
        SimulatedGamesSdk::Script script = signed_in_script();
        script.already_signed_in = signed_in;
        script.any_top_scores = {score(1, "Ann", 5, "ann")};
        StartedRig rig(script, ids_of("", "lb_reaction", "lb_rush", "lb_stars"));
        // Starting and signing in have already made calls, so only growth from this point shows
        // that the load or the native view asked for something.
        const qsizetype calls_before = rig.sdk.calls().size();
        rig.play_games.load_board(board, PlayGames::DAILY);
        rig.play_games.show_native(board, PlayGames::DAILY);
        settle(rig.answers);
        // A refused request must not reach the service in any form, so the number of calls must
        // stay exactly the same.
        QCOMPARE(rig.sdk.calls().size() > calls_before, asked);
        QCOMPARE(rig.sdk.calls().contains("show_leaderboard lb_stars daily"), asked);
        QCOMPARE(rig.scores.size(), asked ? 1 : 0);
    }

    void stand_in_ids_put_every_board_online_in_the_friendly_script()
    {
        // The id that is given must survive, and only the three empty ones are filled in.
        const LeaderboardIds ids = ids_of("lb_fast", "", "", "").with_stand_ins();
        QCOMPARE(ids.id("fast_tap"), "lb_fast");
        const QHash<QString, bool> directions = ids.lower_is_better_by_id();
        QCOMPARE(directions.size(), 4);
        QCOMPARE(directions.value(ids.id("reaction_test")), true);
        QCOMPARE(directions.value(ids.id("number_rush")), false);
        SimulatedGamesSdk::Script script = SimulatedGamesSdk::friendly_script(directions);
        // Removes the script's own delay so that settle gets the answers without waiting.
        script.answer_delay_ms = 0;
        StartedRig rig(script, ids);
        QVERIFY(rig.play_games.is_signed_in());
        QVERIFY(!rig.play_games.display_name().isEmpty());

        const QStringList boards = rig.play_games.board_names();
        for (const QString &board : boards) {
            QVERIFY2(rig.play_games.is_configured(board), qPrintable(board));
            rig.play_games.load_board(board, PlayGames::WEEKLY);
        }
        settle(rig.answers);
        QCOMPARE(rig.scores.size(), boards.size());
        QCOMPARE(rig.mine.size(), boards.size());
        // The boards are loaded in the order of board_names, and reaction_test is the second, so
        // its answer is at index 1. The next line confirms that.
        const QVariantList reaction = rig.scores.at(1).at(2).toList();
        QCOMPARE(rig.scores.at(1).at(0).toString(), "reaction_test");
        // A quicker reaction ranks higher, so the first entry must have the lowest score. This
        // shows that the script followed the direction given for that id.
        QVERIFY(reaction.first().toMap().value("score").toInt() < reaction.last().toMap().value("score").toInt());
        QCOMPARE(rig.mine.at(0).at(2).toMap().value("rank").toInt(), 4);
    }

    void without_the_service_only_pending_bests_remain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("absent service") << 0;
        QTest::newRow("simulated service not present") << 1;
        QTest::newRow("service fails to start") << 2;
    }

    void without_the_service_only_pending_bests_remain()
    {
        QFETCH(int, kind);
        SimulatedGamesSdk::Script script = signed_in_script();
        // Kind 1 takes the service away and kind 2 lets it be there but fail to start; kind 0 uses
        // the other class and leaves this one idle.
        script.present = kind != 1;
        script.start_ok = kind != 2;
        ManualScheduler answers;
        SimulatedGamesSdk simulated_sdk(script, answers);
        zk::AbsentGamesSdk absent_sdk;
        // The two classes are unrelated except for their base, so one side is cast to let the
        // conditional settle on GamesSdk.
        GamesSdk &sdk = kind == 0 ? static_cast<GamesSdk &>(absent_sdk) : simulated_sdk;
        Rig rig(sdk);
        QSignalSpy auth(&rig.play_games, &PlayGames::auth_changed);
        QSignalSpy scores(&rig.play_games, &PlayGames::scores_loaded);
        rig.play_games.start();
        settle(answers);

        QVERIFY(!rig.play_games.is_available());
        QVERIFY(!rig.play_games.is_signed_in());
        // The ids are all set here, so a board counts as configured only while the service is
        // available.
        for (const QString &board : rig.play_games.board_names())
            QVERIFY(!rig.play_games.is_configured(board));
        // Each of these must be harmless without a service. Only the submit leaves a trace, the
        // pending best checked below.
        rig.play_games.sign_in();
        rig.play_games.submit("fast_tap", 33);
        rig.play_games.load_board("fast_tap", PlayGames::ALL_TIME);
        rig.play_games.show_native("fast_tap", PlayGames::ALL_TIME);
        settle(answers);
        QCOMPARE(rig.play_games.pending_bests(), (Pending{{"fast_tap", 33}}));
        // A service that isn't present is not even started. One that fails gets the single start
        // call, and nothing is asked of it after that.
        QCOMPARE(simulated_sdk.calls(), kind == 2 ? QStringList{"start"} : QStringList{});
        // Not even a signed-out signal is sent, unlike with a working service, where starting
        // reports false.
        QCOMPARE(auth.size(), 0);
        QCOMPARE(scores.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPlayGames)
#include "test_play_games.moc"

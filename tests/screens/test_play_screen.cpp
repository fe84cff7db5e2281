/*
 * Plays rounds on a PlayScreen built from its real layout and checks the count-in, pausing, the
 * end and the recorded result. Play::frames() and frame() move the test's clock and hand the same
 * time to screen->process(), while click() and tap_target() act as the player. Outcomes are read
 * from the screen's state, the layout's parts, the sound log, the save and the screen requests of
 * AppState. The times add up through a test: 3 s of count-in, a 10 s round, then an end hold of a
 * little under a second. The later tests check how old an input event is taken to be, and that
 * titles fit.
 */
#include "app/app_modules.h"
#include "core/game_registry.h"
#include "games/fast_tap/fast_tap_board.h"
#include "screens/play/play_screen.h"
#include "ui/ui_tokens.h"

#include "../support/frame_steps.h"
#include "../support/item_input.h"
#include "../support/item_search.h"
#include "../support/quick_fixture.h"
#include "../support/round_services.h"
#include "../support/screen_fixture.h"
#include "../support/step_driver.h"
#include "core/ini_document.h"
#include "core/save_key.h"
#include "core/save_schema.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using zk::FastTapBoard;
using zk::FastTapRound;
using zk::PlayScreen;

namespace {

const QUrl PLAY{QStringLiteral("qrc:/ZorpKix/Screens/play/Play.qml")};

// One play screen from its real layout, built the way the root builds a screen, with the
// round clock and the frames in the test's hands.
struct Play
{
    Play(const QString &game, int level)
        : quick(QSize(1080, 1920))
    {
        if (!quick.show())
            qWarning("window not exposed");
        // Parameters, services and the clock are set while the screen is being created, so they
        // are in place before entered_tree() starts the count-in or, for a game without one, the
        // round. The time source reads now through this, so a Play must not be copied.
        screen = quick.create<PlayScreen>(PLAY, [&](PlayScreen &s) {
            s.setup({{"game_id", game}, {"level", level}});
            s.set_services(services.screen_services());
            s.set_time_source([this] { return now; });
        });
        // A layout that fails to load leaves both screen and board null. The constructor cannot
        // fail a test by itself, so some tests check one of the two first.
        if (!screen)
            return;
        screen->setParentItem(quick.window.contentItem());
        // Parent and size come before entered_tree(), and the board is fetched after it. The first
        // beep is already in the log when the constructor returns, before any frame has run.
        screen->setSize(QSizeF(1080, 1920));
        screen->entered_tree();
        // Null for a game other than Fast Tap. Such a test has to use screen->get_game() and stay
        // away from tap_target(), which follows this pointer unchecked.
        board = qobject_cast<FastTapBoard *>(screen->get_game());
    }

    // The body runs before the members are destroyed, so the screen goes while the window and the
    // services it was given still exist. A test that deletes the screen itself must set the
    // pointer to null, which makes this delete harmless.
    ~Play() { delete screen; }

    // Frames that add up to exactly `seconds`, and one frame of `seconds`.
    void frames(double seconds, double fps = 60.0)
    {
        run_frames(now, seconds, fps, [this](double delta) { screen->process(delta); });
    }
    void frame(double seconds)
    {
        run_frame(now, seconds, [this](double delta) { screen->process(delta); });
    }

    QQuickItem *part(const char *name) const { return find_item(screen, QString::fromLatin1(name)); }

    // A click on a part of the layout, as a finger would make it; a hidden or disabled part
    // takes nothing.
    void click(const char *name)
    {
        QQuickItem *item = part(name);
        // A failed check returns from click() and not from the calling test, which goes on but is
        // marked as failed.
        QVERIFY2(item, name);
        click_centre(&quick.window, *item);
    }

    // Taps the centre of the active target by calling the screen directly, past the window and its
    // event delivery. The target's position is in its parent's coordinates, so it is mapped
    // through the parent to the scene. Press and release fall on the same clock time, and time
    // moves on just when the caller runs frames.
    void tap_target(int finger = 0)
    {
        zk::TouchPoint point;
        point.finger = finger;
        const auto *target = board->target();
        point.scene_position = target->parentItem()->mapToScene(target->position() + target->centre(target->active()));
        screen->touch_pressed(point);
        screen->touch_released(point);
    }

    // Reads the running flag of the layout's own frame clock. The tests call process() themselves,
    // so this shows whether the app would be getting frames, not whether the test is. A layout
    // without that object counts as not running.
    bool frames_running() const
    {
        QObject *frames = screen->findChild<QObject *>(QStringLiteral("Frames"));
        return frames && frames->property("running").toBool();
    }

    // Without a board this reads READY, the same as a board whose round has not begun.
    FastTapRound::State board_state() const { return board ? board->round().state() : FastTapRound::State::READY; }

    StepDriver driver;
    RoundServices services;
    QuickFixture quick;
    qint64 now = 50'000'000;
    PlayScreen *screen = nullptr;
    FastTapBoard *board = nullptr;
};

// Turns the state into its enumerator's name, so a failed comparison prints a word such as PAUSED
// and not a number. A value outside the enum gives an empty string.
QString state_name(PlayScreen::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<PlayScreen::State>().valueToKey(state));
}

} // namespace

class TestPlayScreen : public QObject
{
    Q_OBJECT

private slots:
    void layout_has_its_named_parts()
    {
        Play p("fast_tap", 0);
        QVERIFY(p.screen);
        for (const char *name : {"Title", "PauseButton", "GameArea", "BigLabel", "PauseOverlay", "ResumeButton",
                                 "RestartButton", "LevelsButton", "HomeButton"})
            QVERIFY2(p.part(name), name);
        QCOMPARE(p.part("Title")->property("text").toString(), QStringLiteral("Fast Tap"));
        QVERIFY(!p.part("PauseOverlay")->isVisible());
        // The board fills the game area behind the big label.
        QVERIFY(p.board);
        QCOMPARE(p.board->parentItem(), p.part("GameArea"));
        QCOMPARE(p.board->size(), p.part("GameArea")->size());
        // Siblings of equal z are painted in child order, so the first child lies behind the rest.
        QCOMPARE(p.part("GameArea")->childItems().first(), p.board);
    }

    void a_ladder_level_names_itself_and_configures_the_board()
    {
        // Level 0 is the classic round and shows the game's name alone, while a ladder level adds
        // its number to the title.
        Play p("fast_tap", 12);
        QCOMPARE(p.part("Title")->property("text").toString(), QStringLiteral("Fast Tap \u00B7 Level 12"));
        QCOMPARE(p.board->target()->fill_ratio(), zk::TapTarget::ALTERNATE_FILL_RATIO);
    }

    // Events: "frames S", "slow S" (one frame of S seconds), "pause" / "resume" / "pause again"
    // (the layout's buttons), "back", "focus lost", "wait S" (time passes without frames).
    void flow_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("big");      // the shown text, "" when BigLabel is hidden
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("board");    // the round's state
        QTest::addColumn<bool>("frames");      // the frame clock runs

        // Short for the beep's sound name. A count-in heard in full adds three of these and then
        // "go".
        const QString cd = "countdown";
        QTest::newRow("entry: 3 shown with one beep")
            << QStringList{} << "COUNT_IN" << "3" << QStringList{cd} << "READY" << true;
        QTest::newRow("the count-in beeps three times, then GO starts the board")
            << QStringList{"frames 3.0"} << "RUNNING" << "GO!" << QStringList{cd, cd, cd, "go"} << "RUNNING" << true;
        // The digit is the time left rounded up: after 0.99 s there are 2.01 s left and it is
        // still 3, after 1.01 s there are 1.99 s left and it turns to 2 with the second beep.
        QTest::newRow("2 shows once 2 s are left")
            << QStringList{"frames 0.99", "frames 0.02"} << "COUNT_IN" << "2" << QStringList{cd, cd} << "READY" << true;
        // The time left runs 2.5, 2, 1.5, 1, 0.5, 0, so the digits are 3, 2, 2, 1, 1 and then GO.
        // A beep belongs to a change of digit, not to a frame.
        QTest::newRow("half-second frames neither skip nor double a beep")
            << QStringList{"slow 0.5", "slow 0.5", "slow 0.5", "slow 0.5", "slow 0.5", "slow 0.5"}
            << "RUNNING" << "GO!" << QStringList{cd, cd, cd, "go"} << "RUNNING" << true;
        // The first frame leaves 1.5 s, which is digit 2, and the next one ends the count. Digit 1
        // is never landed on, so its beep is left out and not made up for.
        QTest::newRow("a frame longer than a digit beeps once for the digit it lands on")
            << QStringList{"slow 1.5", "slow 1.5"} << "RUNNING" << "GO!" << QStringList{cd, cd, "go"} << "RUNNING" << true;
        QTest::newRow("pause during the first count-in leaves the board untouched")
            << QStringList{"frames 1.5", "pause"} << "PAUSED" << "" << QStringList{cd, cd} << "READY" << false;
        // Two beeps before the pause and one for the new 3: the count-in is not continued from the
        // 1.5 s that were left.
        QTest::newRow("resume after a count-in pause counts from 3 again")
            << QStringList{"frames 1.5", "pause", "resume"} << "COUNT_IN" << "3" << QStringList{cd, cd, cd} << "READY" << true;
        QTest::newRow("pause while running pauses the board")
            << QStringList{"frames 3.0", "frames 2.0", "pause"} << "PAUSED" << "" << QStringList{cd, cd, cd, "go"}
            << "PAUSED" << false;
        // The 30 s of waiting come without frames and must not shorten the new count-in. After 2.9
        // s of it 0.1 s is left, so 1 is shown and the board is still paused.
        QTest::newRow("resume runs a full count-in before the board goes on")
            << QStringList{"frames 3.0", "frames 2.0", "pause", "wait 30", "resume", "frames 2.9"} << "COUNT_IN" << "1"
            << QStringList{cd, cd, cd, "go", cd, cd, cd} << "PAUSED" << true;
        QTest::newRow("and then GO resumes it")
            << QStringList{"frames 3.0", "frames 2.0", "pause", "resume", "frames 3.0"} << "RUNNING" << "GO!"
            << QStringList{cd, cd, cd, "go", cd, cd, cd, "go"} << "RUNNING" << true;
        QTest::newRow("the pause button while paused changes nothing")
            << QStringList{"frames 3.0", "pause", "pause again"} << "PAUSED" << "" << QStringList{cd, cd, cd, "go"}
            << "PAUSED" << false;
        QTest::newRow("back pauses a count-in")
            << QStringList{"back"} << "PAUSED" << "" << QStringList{cd} << "READY" << false;
        // Back acts as a toggle: the first one pauses and the second does what the resume button
        // does, which adds one beep for the new 3.
        QTest::newRow("a second back resumes through the count-in")
            << QStringList{"frames 3.0", "back", "back"} << "COUNT_IN" << "3" << QStringList{cd, cd, cd, "go", cd}
            << "PAUSED" << true;
        QTest::newRow("losing focus pauses a running round")
            << QStringList{"frames 4.0", "focus lost"} << "PAUSED" << "" << QStringList{cd, cd, cd, "go"} << "PAUSED" << false;
        QTest::newRow("losing focus again while paused changes nothing")
            << QStringList{"frames 4.0", "focus lost", "focus lost", "frames 1.0"} << "PAUSED" << ""
            << QStringList{cd, cd, cd, "go"} << "PAUSED" << false;
        // The state stays RUNNING and just the label goes: 0.7 s after GO it is no longer visible.
        QTest::newRow("GO stays then fades out")
            << QStringList{"frames 3.0", "frames 0.7"} << "RUNNING" << "" << QStringList{cd, cd, cd, "go"} << "RUNNING" << true;
        QTest::newRow("the round's end shows Time's up! with the end sound")
            << QStringList{"frames 3.0", "frames 10.0"} << "ENDING" << "Time's up!"
            << QStringList{cd, cd, cd, "go", "end"} << "FINISHED" << true;
        // Once the round is over there is nothing left to pause, so back, loss of focus and the
        // pause button must all leave the end message in place.
        QTest::newRow("back during the end hold changes nothing")
            << QStringList{"frames 3.0", "frames 10.0", "back", "focus lost", "pause"} << "ENDING" << "Time's up!"
            << QStringList{cd, cd, cd, "go", "end"} << "FINISHED" << true;
        // 9.7 + 0.5 = 10.2 s, so this frame runs past the end of the round. The end still gets its
        // sound and its message, though the screen was never handed a frame at 10 s.
        QTest::newRow("a slow frame at the end does not skip the end")
            << QStringList{"frames 3.0", "frames 9.7", "slow 0.5"} << "ENDING" << "Time's up!"
            << QStringList{cd, cd, cd, "go", "end"} << "FINISHED" << true;
        // The extra second outlasts the hold, so the message goes and the frame clock stops. The
        // state remains ENDING because leaving the screen is up to whoever handles the request for
        // the results.
        QTest::newRow("after the hold the frame clock stops")
            << QStringList{"frames 3.0", "frames 10.0", "frames 1.0"} << "ENDING" << "Time's up!"
            << QStringList{cd, cd, cd, "go", "end"} << "FINISHED" << false;
    }

    void flow()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, state);
        QFETCH(QString, big);
        QFETCH(QStringList, sounds);
        QFETCH(QString, board);
        QFETCH(bool, frames);
        Play p("fast_tap", 0);
        QVERIFY(p.board);

        // Events are matched by their first word or as a whole, and one that matches no branch
        // does nothing, so a new kind of event needs a branch here. A wait adds to the clock
        // without calling process(), as when the app gets no frames.
        for (const QString &event : events) {
            const QStringList word = event.split(' ');
            if (word[0] == "frames")
                p.frames(word[1].toDouble());
            else if (word[0] == "slow")
                p.frame(word[1].toDouble());
            else if (word[0] == "wait")
                p.now += qint64(word[1].toDouble() * 1e6);
            else if (event == "pause" || event == "pause again")
                p.click("PauseButton");
            else if (event == "resume")
                p.click("ResumeButton");
            else if (event == "back")
                QVERIFY(p.screen->handle_back());
            else if (event == "focus lost")
                p.screen->app_paused();
        }

        QCOMPARE(state_name(p.screen->state()), state);
        QQuickItem *label = p.part("BigLabel");
        QCOMPARE(label->isVisible() ? label->property("text").toString() : QString(), big);
        // GO! is left out because it fades while the round runs. The digits and the end message
        // have to stand at full strength.
        if (!big.isEmpty() && big != "GO!")
            QCOMPARE(label->opacity(), 1.0);
        // The buttons' own click sounds are theirs, not the screen's.
        QCOMPARE(p.services.sounds.log.events.filter(QRegularExpression("^(?!click$)")), sounds);
        // Indexed by the numeric value of the round's state, so the names must stay in the order
        // of the enumerators of FastTapRound::State.
        const char *board_states[] = {"READY", "RUNNING", "PAUSED", "FINISHED"};
        QCOMPARE(QString::fromLatin1(board_states[int(p.board_state())]), board);
        QCOMPARE(p.part("PauseOverlay")->isVisible(), state == "PAUSED");
        // The board steps back only behind the count-in digits and the end message.
        QCOMPARE(p.part("GameArea")->opacity() < 1.0, state == "COUNT_IN" || (state == "ENDING" && !big.isEmpty()));
        QCOMPARE(p.part("PauseButton")->isEnabled(), state != "ENDING");
        QCOMPARE(p.frames_running(), frames);
    }

    void go_fades_linearly_after_a_moment()
    {
        Play p("fast_tap", 0);
        p.frames(3.0);
        QQuickItem *label = p.part("BigLabel");
        QCOMPARE(label->property("text").toString(), QStringLiteral("GO!"));
        p.frames(0.15);
        QCOMPARE(label->opacity(), 1.0);
        // 0.15 + 0.225 = 0.375 s after GO the label is half gone, and 0.625 s after GO it is
        // hidden. The comparison allows 0.02 because a frame does not land exactly on the halfway
        // point.
        p.frames(0.225);
        QVERIFY2(std::abs(label->opacity() - 0.5) < 0.02, qPrintable(QString::number(label->opacity())));
        p.frames(0.25);
        QVERIFY(!label->isVisible());
    }

    void the_board_starts_once_and_keeps_its_time_through_a_pause()
    {
        Play p("fast_tap", 0);
        // This first pause falls in the count-in, before the board has started, so the later GO
        // has to start the round and not resume it.
        p.click("PauseButton");
        p.click("ResumeButton");
        p.frames(3.0);
        p.frames(4.0);
        p.click("PauseButton");
        p.now += 120'000'000;
        p.click("ResumeButton");
        p.frames(3.0); // the count-in does not run the round
        // 4 s of the 10 were played. Neither the 120 s on the clock during the pause nor the 3 s
        // of the second count-in may be taken off, which leaves exactly 6 000 000 microseconds.
        QCOMPARE(p.board->round().remaining_usec(), 6'000'000);
        QVERIFY(p.screen->is_started());
    }

    // A round resumed with a fraction of a second left ends while "GO!" would still show.
    void a_quick_end_after_go_shows_its_message_in_full()
    {
        Play p("fast_tap", 0);
        p.frames(3.0);
        // Leaves 0.2 s of the round. After the resume the round ends 0.2 s past the second GO, at
        // a time when that label would normally still be on show.
        p.frames(9.8);
        p.click("PauseButton");
        p.click("ResumeButton");
        p.frames(3.0);
        p.frames(0.3);
        QCOMPARE(p.screen->state(), PlayScreen::ENDING);
        QQuickItem *label = p.part("BigLabel");
        // The five checks are 0.15 s apart and so cover 0.6 s, longer than the rest of GO's fade
        // would take. A fade still running from GO would show as an opacity below 1 or as a hidden
        // label.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(label->property("text").toString(), QStringLiteral("Time's up!"));
            QCOMPARE(label->opacity(), 1.0);
            QVERIFY(label->isVisible());
            p.frames(0.15);
        }
    }

    void the_end_hold_lasts_and_then_asks_for_the_results()
    {
        Play p("fast_tap", 0);
        QSignalSpy requests(&p.services.app_state, &zk::AppState::screen_requested);
        p.frames(3.0);
        p.tap_target();
        p.frames(10.0);
        QCOMPARE(p.screen->state(), PlayScreen::ENDING);
        // The request must come between 0.85 s and 0.95 s after the end.
        p.frames(0.85);
        QCOMPARE(requests.count(), 0);
        p.frames(0.1);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("results"));
        // The signal carries the screen's name first and its parameters second. The round's result
        // travels to the results screen inside those parameters.
        const QVariantMap params = requests.first().at(1).toMap();
        QCOMPARE(params.value("game_id").toString(), QStringLiteral("fast_tap"));
        QCOMPARE(params.value("result").toMap(), p.screen->result());
        // process() is called on for another 2 s although the layout's frame clock has stopped by
        // now, to show that the results are asked for once and not at each later frame.
        p.frames(2.0);
        QCOMPARE(requests.count(), 1);
    }

    void a_classic_round_is_recorded_before_the_hold()
    {
        Play p("fast_tap", 0);
        p.frames(3.0);
        for (int i = 0; i < 12; ++i) {
            p.tap_target();
            p.frames(0.1);
        }
        // The taps took 12 x 0.1 = 1.2 s, so this brings the round to 10.2 s, which is inside the
        // hold. The result has to be complete by then and not just when the results are requested.
        p.frames(9.0);
        QCOMPARE(p.screen->state(), PlayScreen::ENDING);
        const QVariantMap r = p.screen->result();
        QCOMPARE(r.value("level").toInt(), 0);
        QCOMPARE(r.value("score").toInt(), 12);
        QCOMPARE(r.value("is_new_best").toBool(), true);
        QCOMPARE(r.value("best_text").toString(), QStringLiteral("12 taps"));
        QVERIFY(r.contains("previous_best_text"));
        // Keys that belong to ladder levels are missing from a classic result, not empty or zero,
        // so contains() tells the two kinds of round apart.
        for (const char *key : {"stars", "star_hint", "previous_stars", "stars_improved", "next_unlocked"})
            QVERIFY2(!r.contains(key), key);
        QVERIFY(r.value("xp_gained").toInt() > 0);
        QVERIFY(r.contains("new_badges"));
        QCOMPARE(p.services.ads.pacing.rounds_this_session(), 1);
        QCOMPARE(p.services.progress.best_text("fast_tap"), QStringLiteral("12 taps"));
        // The games service saw the new best.
        QCOMPARE(p.services.play_games.pending_bests().value("fast_tap"), qint64(12));
    }

    // More taps than a best can hold are shown, stored and submitted as the same bounded score.
    void a_score_beyond_its_ceiling_is_shown_as_stored()
    {
        Play p("fast_tap", 0);
        p.frames(3.0);
        // 1005 taps at 4 ms each take 4.02 s, well within the 10 s round, so the taps past 999 are
        // held back by the ceiling and not by the end of the round.
        for (int i = 0; i < 1005; ++i) {
            p.tap_target();
            p.frame(0.004);
        }
        p.frames(9.0);
        QCOMPARE(p.screen->state(), PlayScreen::ENDING);
        const QVariantMap r = p.screen->result();
        QCOMPARE(r.value("score").toInt(), 999);
        QCOMPARE(r.value("value_text").toString(), QStringLiteral("999"));
        QCOMPARE(r.value("best_text").toString(), QStringLiteral("999 taps"));
        QCOMPARE(p.services.play_games.pending_bests().value("fast_tap"), qint64(999));
    }

    void level_rounds_judge_stars_and_open_the_next_level_data()
    {
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("next_unlocked");
        QTest::addColumn<QString>("hint_start");
        QTest::newRow("no star, near the target") << 30 << 0 << false << "So close!";
        // 36 taps and 12 more put the second star at 48. The first one lies above 30 and at 36 or
        // below, so the two rows stand on either side of it.
        QTest::newRow("one star opens level 2") << 36 << 1 << true << "12 more taps for 2 stars";
    }

    void level_rounds_judge_stars_and_open_the_next_level()
    {
        QFETCH(int, taps);
        QFETCH(int, stars);
        QFETCH(bool, next_unlocked);
        QFETCH(QString, hint_start);
        Play p("fast_tap", 1);
        QCOMPARE(p.part("Title")->property("text").toString(), QStringLiteral("Fast Tap \u00B7 Level 1"));
        p.frames(3.0);
        for (int i = 0; i < taps; ++i) {
            p.tap_target();
            // One frame for each tap, so 36 taps take 0.6 s and the 10 s that follow carry the
            // round past its end.
            p.frames(1.0 / 60);
        }
        p.frames(10.0);
        const QVariantMap r = p.screen->result();
        QCOMPARE(r.value("level").toInt(), 1);
        QCOMPARE(r.value("stars").toInt(), stars);
        QVERIFY2(r.value("star_hint").toString().startsWith(hint_start), qPrintable(r.value("star_hint").toString()));
        QCOMPARE(r.value("previous_stars").toInt(), 0);
        QCOMPARE(r.value("next_unlocked").toBool(), next_unlocked);
        // The counterpart of the classic round: a level is judged by stars, so the keys about a
        // best score are left out.
        for (const char *key : {"is_new_best", "best_text", "previous_best_text"})
            QVERIFY2(!r.contains(key), key);
        QCOMPARE(p.services.save.level_stars("fast_tap", 1), stars);
        QCOMPARE(p.services.save.is_level_unlocked("fast_tap", 2), next_unlocked);
        // Experience knows the round opened a level, and the games service got the saved stars.
        QVERIFY(r.value("xp_gained").toInt() > 0);
        // The default of 0 covers the round without a star, which may leave no entry at all.
        QCOMPARE(p.services.play_games.pending_bests().value("stars", 0), qint64(stars));
    }

    // The round is kept in memory at once, but its write to the file waits for the frame that
    // shows the end, so the press that ends a round does not wait for the disk; every way the
    // round can be left before that frame still writes it.
    void a_round_reaches_the_file_after_the_frame_that_shows_its_end_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("a frame") << "frame";
        QTest::newRow("the app is sent away") << "away";
        QTest::newRow("the screen is closed") << "closed";
        // The results screen is built before the play screen goes and reads whether the save failed.
        QTest::newRow("the end hold runs out") << "hold";
    }

    void a_round_reaches_the_file_after_the_frame_that_shows_its_end()
    {
        QFETCH(QString, then);
        Play p("fast_tap", 0);
        // Reads and parses the file again at each call, so it sees what is on disk and not what
        // the save holds in memory. A missing or unreadable file counts as 0 rounds. The path is
        // copied into the lambda, so it can still be called after the screen is gone.
        const auto rounds_in_file = [path = p.services.save.path()] {
            QFile file(path);
            const std::optional<zk::IniDocument> document =
                file.open(QIODevice::ReadOnly) ? zk::IniDocument::parse(file.readAll()) : std::nullopt;
            return document ? document->value(zk::SaveSchema::SECTION, zk::save_key::ROUNDS_PLAYED).toInt() : 0;
        };
        p.frames(3.0);
        p.tap_target();
        p.frames(10.0);
        QCOMPARE(p.screen->state(), PlayScreen::ENDING);
        // The two counts together are the rule: the round is already in memory, and the file does
        // not have it yet.
        QCOMPARE(p.services.save.get_value(zk::save_key::ROUNDS_PLAYED).toInt(), 1);
        QCOMPARE(rounds_in_file(), 0);
        if (then == "frame") {
            // The spy is in place before the frame is asked for, and update() makes sure there is
            // a frame to wait for even if nothing in the window has changed.
            QSignalSpy frames(&p.quick.window, &QQuickWindow::frameSwapped);
            p.quick.window.update();
            QVERIFY(frames.wait());
            // The write was queued while the frame was synchronised.
            QCoreApplication::processEvents();
        } else if (then == "away") {
            p.screen->app_paused();
        } else if (then == "hold") {
            // Starts at -1, so a request that never came is told apart from one that came while
            // the file still held 0 rounds. The count is read inside the signal, at the moment the
            // results screen would be built.
            int in_file_when_asked = -1;
            QObject::connect(&p.services.app_state, &zk::AppState::screen_requested, p.screen,
                             [&] { in_file_when_asked = rounds_in_file(); });
            p.frames(1.0);
            QCOMPARE(in_file_when_asked, 1);
        } else {
            // The pointer is set to null before the delete, so the destructor of Play does not
            // delete the screen a second time.
            delete std::exchange(p.screen, nullptr);
        }
        // Exactly 1 also shows that the round was not counted twice when it could be written on
        // more than one occasion.
        QCOMPARE(rounds_in_file(), 1);
    }

    void abandoning_a_round_records_nothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("restart") << "RestartButton" << "play" << QVariantMap{{"game_id", "fast_tap"}, {"level", 1}};
        QTest::newRow("levels") << "LevelsButton" << "levels" << QVariantMap{{"game_id", "fast_tap"}};
        QTest::newRow("home") << "HomeButton" << "home" << QVariantMap{};
    }

    void abandoning_a_round_records_nothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, params);
        Play p("fast_tap", 1);
        QSignalSpy requests(&p.services.app_state, &zk::AppState::screen_requested);
        // Leaves the round halfway with a tap already scored, so there is something that could be
        // recorded by mistake.
        p.frames(3.0);
        p.tap_target();
        p.frames(5.0);
        // Overlay buttons take nothing until the overlay is up.
        p.click(qPrintable(button));
        // The button exists in the layout but the overlay is hidden, so the click has no effect.
        // The same click after the pause gives exactly one request.
        QCOMPARE(requests.count(), 0);
        p.click("PauseButton");
        p.click(qPrintable(button));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), screen);
        QCOMPARE(requests.first().at(1).toMap(), params);
        // A round left early must not count toward the pacing of ads, the level's stars or the
        // rounds played.
        QCOMPARE(p.services.ads.pacing.rounds_this_session(), 0);
        QCOMPARE(p.services.save.level_stars("fast_tap", 1), 0);
        QCOMPARE(p.services.save.get_value(zk::save_key::ROUNDS_PLAYED).toInt(), 0);
    }

    // A game without a count-in starts at once and resumes at once, without beeps.
    void a_game_without_count_in_starts_at_entry()
    {
        if (!zk::GameRegistry::is_playable(zk::GameRegistry::REACTION_TEST))
            QSKIP("This build has no Reaction Test board.");
        Play p("reaction_test", 0);
        // Asked of the screen and not of p.board, which holds nothing but a Fast Tap board and is
        // null here.
        QVERIFY(p.screen->get_game());
        QCOMPARE(p.screen->state(), PlayScreen::RUNNING);
        QVERIFY(!p.part("BigLabel")->isVisible());
        QVERIFY(p.screen->is_started());
        p.screen->handle_back();
        QCOMPARE(p.screen->state(), PlayScreen::PAUSED);
        p.screen->handle_back();
        QCOMPARE(p.screen->state(), PlayScreen::RUNNING);
        // A second of frames after the resume gives a count-in the chance to beep, so the empty
        // log below means that there was none.
        p.frames(1.0);
        QCOMPARE(p.services.sounds.log.events, QStringList{});
    }

    // Pairs of (our clock, the event's stamp) in microseconds, the platform's clock having its
    // own zero; each event's age in turn.
    void event_age_data()
    {
        QTest::addColumn<QList<qint64>>("clock");
        QTest::addColumn<QList<qint64>>("stamps");
        QTest::addColumn<QList<qint64>>("ages");
        QTest::newRow("the first event is taken as prompt")
            << QList<qint64>{9'000'000} << QList<qint64>{4'000'000} << QList<qint64>{0};
        // The first event sets the distance between the clocks at 5 000 000. The second is 9 600
        // 000 - 4 100 000 = 5 500 000 apart, so it waited 500 000, less 500 for the middle of its
        // millisecond.
        QTest::newRow("an event that waited behind a slow frame")
            << QList<qint64>{9'000'000, 9'600'000} << QList<qint64>{4'000'000, 4'100'000} << QList<qint64>{0, 499'500};
        // The distances are 5 000 000, 4 990 000 and 5 050 000. The second is shorter than the
        // first, so it was more prompt and becomes the new zero, and the third is measured from
        // it: 60 000 - 500 = 59 500.
        QTest::newRow("a prompter event moves the zero")
            << QList<qint64>{9'000'000, 9'100'000, 9'200'000} << QList<qint64>{4'000'000, 4'110'000, 4'150'000}
            << QList<qint64>{0, 0, 59'500};
        // A stamp of 0 means that the moment is unknown. The event is taken as prompt and not as
        // half a second old or more.
        QTest::newRow("an event without a stamp")
            << QList<qint64>{9'000'000, 9'500'000} << QList<qint64>{4'000'000, 0} << QList<qint64>{0, 0};
        // The second stamp is lower than the first, so the old distance no longer holds. The new
        // one is 8 100 000, and the third event lies 8 150 000 apart: 50 000 - 500 = 49 500.
        QTest::newRow("a platform clock that jumped back starts over")
            << QList<qint64>{9'000'000, 9'100'000, 9'200'000} << QList<qint64>{4'000'000, 1'000'000, 1'050'000}
            << QList<qint64>{0, 0, 49'500};
        // A stamp holds no microseconds: the event is taken at the middle of its millisecond,
        // never later than the moment it is read.
        QTest::newRow("read early in its stamp's millisecond")
            << QList<qint64>{9'000'000, 9'100'300} << QList<qint64>{4'000'000, 4'100'000} << QList<qint64>{0, 0};
        // 900 microseconds over the distance less 500 gives 400. In the row before it 300 - 500
        // would be negative, so the age is held at 0.
        QTest::newRow("read late in its stamp's millisecond")
            << QList<qint64>{9'000'000, 9'100'900} << QList<qint64>{4'000'000, 4'100'000} << QList<qint64>{0, 400};
    }

    void event_age()
    {
        QFETCH(QList<qint64>, clock);
        QFETCH(QList<qint64>, stamps);
        QFETCH(QList<qint64>, ages);
        qint64 now = 0;
        // One object serves the whole row, because an age depends on the events before it. The
        // clock is read through the reference, so now must be set before each call.
        zk::EventAge age([&] { return now; });
        for (int i = 0; i < stamps.size(); ++i) {
            now = clock[i];
            QCOMPARE(age.age_usec(stamps[i]), ages[i]);
        }
    }

    void touches_are_judged_at_their_own_moment()
    {
        Play p("fast_tap", 0);
        p.frames(3.0);
        // Leaves 100 ms of the round, and no frame runs after this until the taps are made.
        p.frames(9.9);
        // A tap made 50 ms before the end, delivered 150 ms later behind a slow frame, counts.
        zk::EventAge age([&] { return p.now; });
        zk::TouchPoint point;
        const auto *target = p.board->target();
        point.scene_position = target->parentItem()->mapToScene(target->position() + target->centre(0));
        point.timestamp_usec = p.now - 1'000; // a prompt event sets the zero of the delays
        // Called for its effect and not its result: it fixes the distance between the clocks at 1
        // 000 before the late event is judged.
        age.age_usec(point.timestamp_usec);
        point.timestamp_usec = p.now + 50'000;
        // The clock is now 150 000 past the stamp. Less the distance of 1 000 and the half
        // millisecond of 500 the age is 148 500, so the tap is judged about 9.95 s into the round,
        // though it is delivered at 10.1 s.
        p.now += 200'000;
        p.screen->set_event_age(age);
        p.screen->touch_pressed(point);
        p.screen->touch_released(point);
        QCOMPARE(p.board->round().score(), 1);
        // The same tap stamped at its delivery would have come too late.
        point.timestamp_usec = p.now;
        p.screen->touch_pressed(point);
        // Stamped with the present clock, the event has an age of 0 and falls at 10.1 s, after the
        // end, so the score stays at 1.
        QCOMPARE(p.board->round().score(), 1);
        QCOMPARE(p.screen->state(), PlayScreen::ENDING);
    }

    // Every game's title fits its row at full size, also at the longest level number, and the
    // board steps back behind the end message so it reads on its own.
    void title_fits_its_row_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        for (const QString &game : zk::GameRegistry::ids()) {
            QTest::newRow(qPrintable(game + " classic")) << game << 0;
            // Level 20 gives the widest title a game can have here, as its number has two digits.
            QTest::newRow(qPrintable(game + " level 20")) << game << 20;
        }
    }

    void title_fits_its_row()
    {
        QFETCH(QString, game);
        QFETCH(int, level);
        if (!zk::GameRegistry::is_playable(game))
            QSKIP("This build has no board for the game.");
        // Every level open: the expert door needs 20 stars, level 20 needs level 19's star.
        ScreenFixture app(ScreenFixture::Options{
            .save_text = "[save]\n" + game.toUtf8() + "_stars = \"33333333333333333333\"\n" + game.toUtf8()
                + "_unlocked = 20\n"});
        // Goes through the app state and a whole app fixture, not through Play, so the screen is
        // opened by a request just as the app opens it.
        app.app_state->play(game, level);
        auto *play = app.screen_as<PlayScreen>();
        QVERIFY(play);
        app.settle();
        auto *title = app.part<QQuickItem>(QStringLiteral("Title"));
        QVERIFY(title);
        QVERIFY(!title->property("truncated").toBool());
        // At its full size, not shrunk to fit.
        const QFont font = title->property("font").value<QFont>();
        // A label that shrinks its text to fit would not report it as truncated, so the font size
        // is checked as well.
        QCOMPARE(font.pixelSize(), int(zk::UiTokens::FONT_SCREEN_TITLE));
        const QString text = title->property("text").toString();
        QVERIFY(text.endsWith(level == 0 ? QStringLiteral("p") : QStringLiteral("Level 20")) || level == 0);
        // Measures the text on its own with the same font and compares it with the width of the
        // row, which does not rely on the label's own view of whether it fits.
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(text) <= title->width(), qPrintable(text));
    }
};

QTEST_MAIN(TestPlayScreen)
#include "test_play_screen.moc"

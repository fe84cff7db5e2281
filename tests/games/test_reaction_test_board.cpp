/*
 * Loads the real board from its QML file, steps it frame by frame on a clock the test owns, and
 * checks what the player sees and hears and what the board reports. Board adds a small script
 * language to the fixture and reads the round back to know when a signal is due. Two time scales
 * meet here: touches are stamped in board time, while the round counts its own running time, and
 * board_time() converts. A go signal stays pending until its frame is presented, so frame() waits
 * for that; tests about this very step call process() themselves.
 */
#include "games/games_modules.h"
#include "games/reaction_test/go_colours.h"
#include "games/reaction_test/reaction_test_board.h"
#include "games/reaction_test/reaction_spot.h"
#include "games/reaction_test/spot_layer.h"
#include "games/reaction_test/spot_painter.h"
#include "ui/ui_tokens.h"

#include "../support/board_fixture.h"

#include <QLineF>
#include <QSignalSpy>
#include <QTest>

using zk::ReactionRound;
using zk::ReactionTestBoard;
using zk::UiTokens;
using State = ReactionRound::State;

namespace {

const QUrl BOARD{QStringLiteral("qrc:/ZorpKix/Games/reaction_test/ReactionTest.qml")};

// A Reaction Test board in a window that draws, on a clock the test moves: a go frame is
// presented at the clock's reading of the frame that noticed the go signal.
struct Board : BoardFixture<ReactionTestBoard>
{
    // With shown = false the window stays hidden and presents no frame, so the board has to fall
    // back on its own clock. The fixed seed makes delays and spot places repeat.
    explicit Board(const QVariantMap &config, bool shown = true, quint64 seed = 7)
        : BoardFixture(BOARD, config, seed, QRectF(40, 100, 1000, 1400), 3'000'000)
    {
        // If the board could not be loaded, panel stays null; a test notices by checking board
        // before it uses either.
        if (!board)
            return;
        panel = board->signal_panel();
        if (shown && !quick.show())
            qWarning("window not exposed");
    }

    const ReactionRound &round() const { return board->round(); }

    // One frame; a go signal it brings up waits here until the window has presented it.
    void frame(double delta)
    {
        BoardFixture::frame(delta);
        // now stands still during this wait, so the go signal gets the clock reading of this
        // frame; without the wait, later frames would move the clock on first. A window that is
        // not exposed would just use up the limit of 1000 ms real time, so there the signal is
        // left pending.
        if (round().is_go_pending() && quick.window.isExposed())
            if (!QTest::qWaitFor([this] { return !round().is_go_pending(); }, 1000))
                qWarning("the go frame was not presented");
    }

    // Whole 60 Hz frames, each waiting for its go frame as above.
    void frames(double seconds)
    {
        // Rounded to whole frames: 0.2 s is 12 frames, 0.09 s is 5.4 and so 5, and 0.02 s is 1.2
        // and so 1.
        const int count = int(std::lround(seconds * 60));
        for (int i = 0; i < count; ++i)
            frame(1.0 / 60);
    }

    // Frames until `done`, at most 10 s of them.
    template<typename F>
    bool frames_until(F done)
    {
        // done is asked before each frame, so no time passes if it already holds. It is asked once
        // more after the loop, so a condition met on the 600th frame still counts.
        for (int i = 0; i < 600 && !done(); ++i)
            frame(1.0 / 60);
        return done();
    }

    QPointF scene(QPointF local) const { return panel->mapToScene(local); }
    void press_at(QPointF local, int finger = 0, qint64 at = -1)
    {
        // A negative stamp stands for the present clock reading. A caller passes its own stamp to
        // deliver a touch that happened at another time than now.
        board->touch_pressed(finger, scene(local), at < 0 ? now : at);
    }

    // A point of the panel away from the spot: the corner diagonally opposite it.
    QPointF beside_spot() const
    {
        // The chosen corner lies in the other half on both axes, 5 px in from the edges. On a
        // panel 1000 px wide that is at least 495 px from the spot's centre, far beyond a radius
        // of 90.
        const QPointF c = board->spot_center();
        return {c.x() < panel->width() / 2 ? panel->width() - 5 : 5, c.y() < panel->height() / 2 ? panel->height() - 5 : 5};
    }

    // In the round's running time, not in board time; it has to go through board_time() before it
    // can stamp a touch.
    qint64 go_usec() const { return round().green_at_usec(); }

    // One step of a script: "start", "pause", "resume", "frames S", "wait S" (time passes without
    // a frame), "go" (frames until the go signal is shown), "unshown" (frames until the round has
    // the go signal but no frame has shown it), "fake" (frames until a fake flash shows),
    // "press [F]" (finger F in the panel's middle), "outside", "spot", "beside",
    // "react MS [LATE]" (a press, on the spot if one shows, stamped MS after the go and delivered
    // LATE ms after that).
    void run(const QString &step)
    {
        const QStringList word = step.split(' ');
        // Takes the steps that are not special to this board. Start, pause, resume, frames and
        // wait are handled there, which is why the chain below does not have them.
        if (run_board_step(*this, word))
            return;
        const QString &op = word[0];
        // A QVERIFY that fails in here returns from run() and not from the test that called it, so
        // a caller that wants to stop has to ask currentTestFailed(). Waiting for GREEN alone
        // would not do: the signal may still be pending then.
        if (op == "go")
            QVERIFY(frames_until([this] { return round().state() == State::GREEN && !round().is_go_pending(); }));
        else if (op == "unshown") {
            // The part of the delay that is still to run. The clock jumps over it and process() is
            // called directly, because frame() would wait for the presentation and so end the
            // pending state this step is meant to leave behind.
            const qint64 delay = round().delay_usec() - round().clock.elapsed_at(now);
            now += delay;
            board->process(0.0);
            QVERIFY(round().is_go_pending());
        } else if (op == "fake")
            QVERIFY(frames_until([this] { return round().is_fake_flash_showing(now); }));
        else if (op == "press")
            press_at({panel->width() / 2, panel->height() / 2}, word.size() > 1 ? word[1].toInt() : 0);
        else if (op == "outside")
            board->touch_pressed(0, scene({panel->width() / 2, -20}), now);
        else if (op == "spot")
            press_at(board->spot_center() + QPointF(board->spot_radius() - 1, 0));
        else if (op == "beside")
            press_at(beside_spot());
        else if (op == "react") {
            // Still in the round's running time. "react 250 180" stamps the touch 250 ms after the
            // go signal and delivers it at 430 ms; "react -5 20" stamps it 5 ms before the signal
            // and delivers it 15 ms after.
            const qint64 at = go_usec() + word[1].toLongLong() * 1000;
            const qint64 late = word.size() > 2 ? word[2].toLongLong() * 1000 : 0;
            // max() keeps the clock from going backwards when the delivery time has already
            // passed; the touch is then simply late.
            now = std::max(now, board_time(at + late));
            press_at(board->spot_visible() ? board->spot_center() : QPointF(panel->width() / 2, panel->height() / 2), 0,
                     board_time(at));
        } else
            QFAIL(qPrintable("unknown step " + step));
    }

    // A reading of the round's clock as a reading of the board's time source.
    qint64 board_time(qint64 round_usec) const { return now - round().clock.elapsed_at(now) + round_usec; }

    QColor color(const char *name) const
    {
        // A missing item gives an invalid colour, so a renamed item shows up as a failed
        // comparison.
        auto *item = board->findChild<QQuickItem *>(QString::fromLatin1(name));
        return item ? item->property("color").value<QColor>() : QColor();
    }

    QQuickItem *panel = nullptr;
};

QColor token(const QString &name)
{
    static const QHash<QString, QColor> tokens{
        {"surface", UiTokens::SURFACE}, {"coral", UiTokens::CORAL},   {"green", UiTokens::GREEN},
        {"pink", UiTokens::PINK},       {"yellow", UiTokens::YELLOW}, {"purple", UiTokens::PURPLE},
        {"cyan", UiTokens::CYAN},       {"orange", UiTokens::ORANGE},
    };
    // A name that is not in the table gives an invalid colour, which no drawn item should match,
    // so a typing error in a row fails the test.
    return tokens.value(name);
}

// Pixels grabbed from the window need not hit the set colour exactly, so each channel may be off
// by up to 9.
bool near(QColor a, QColor e)
{
    return std::abs(a.red() - e.red()) < 10 && std::abs(a.green() - e.green()) < 10 && std::abs(a.blue() - e.blue()) < 10;
}

} // namespace

class TestReactionTestBoard : public QObject
{
    Q_OBJECT

private slots:
    void layout_parts_exist()
    {
        Board b({});
        QVERIFY(b.board);
        QVERIFY(b.board->is_set_up());
        QCOMPARE(b.panel->objectName(), QStringLiteral("Signal"));
        for (const char *name : {"Headline", "Hint", "FalseStarts", "Spot"})
            QVERIFY2(b.board->findChild<QQuickItem *>(QString::fromLatin1(name)), name);
        // The panel is the whole tap area; the spot layer shares its origin and size.
        QCOMPARE(b.panel->size(), b.board->size());
        auto *spot = b.board->findChild<QQuickItem *>(QStringLiteral("Spot"));
        QCOMPARE(spot->mapToItem(b.panel, QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(spot->size(), b.panel->size());
        // No go signal has come yet, so the spot layer exists at full size but stays hidden.
        QVERIFY(!spot->isVisible());
    }

    // The panel and its texts after a script of steps (see Board::run); "detail" is the
    // result's detail line once the round has ended, "-" while it runs.
    void panel_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("false_starts");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("detail");

        const QVariantMap classic;
        const QVariantMap pink{{"go_color", "pink"}};
        const QVariantMap spot{{"random_spot", true}};
        const QVariantMap three{{"attempts", 3}};
        const QStringList none;
        const QStringList wrong{"wrong"};

        QTest::newRow("before the start the panel gets ready")
            << classic << QStringList{} << "surface" << "Get ready…" << "" << "" << none << "-";
        QTest::newRow("waiting for green")
            << classic << QStringList{"start", "frames 1"} << "coral" << "Wait for green…"
            << "Tap when the screen turns green." << "" << none << "-";
        QTest::newRow("the go signal")
            << classic << QStringList{"start", "go"} << "green" << "TAP NOW!" << "" << "" << none << "-";
        // The detail column tells two cases apart: empty text means that the round ended and
        // reported an empty line, while "-" means that there is no report at all.
        QTest::newRow("one reaction without false starts has an empty detail")
            << classic << QStringList{"start", "go", "react 250"} << "cyan" << "250 ms" << "Nice reflexes!" << ""
            << none << "";
        // The first press is a false start. The wait of 0.5 s just reaches the end of the guard,
        // so the second press begins a new wait instead of being ignored.
        QTest::newRow("one reaction after one false start")
            << classic << QStringList{"start", "press", "wait 0.5", "press", "go", "react 300"} << "cyan" << "300 ms"
            << "Nice reflexes!" << "1 false start" << wrong << "1 false start";
        // The touch reaches the board 430 ms after the go signal, yet the headline must show the
        // 250 ms of its stamp.
        QTest::newRow("a press is judged at its own stamp, not when it arrives")
            << classic << QStringList{"start", "go", "react 250 180"} << "cyan" << "250 ms" << "Nice reflexes!" << ""
            << none << "";
        QTest::newRow("a press before any frame showed the go signal is a false start")
            << classic << QStringList{"start", "unshown", "press"} << "yellow" << "Too soon!" << "Tap to try again."
            << "1 false start" << wrong << "-";
        // The go signal is already on the screen when the press arrives, 15 ms after it, but the
        // stamp is 5 ms before it, and that makes it a false start.
        QTest::newRow("a press stamped before the go frame is a false start")
            << classic << QStringList{"start", "go", "react -5 20"} << "yellow" << "Too soon!" << "Tap to try again."
            << "1 false start" << wrong << "-";
        // The second press opens a new wait and the third falls into it at once, so it counts and
        // plays the sound again.
        QTest::newRow("two false starts in a row play wrong twice")
            << classic << QStringList{"start", "press", "wait 0.5", "press", "press"} << "yellow" << "Too soon!"
            << "Tap to try again." << "2 false starts" << wrong + wrong << "-";
        // 5.1 s of frames pass the 5 s limit. The further second is there to show that later
        // frames do not repeat the sound.
        QTest::newRow("a miss plays wrong once")
            << classic << QStringList{"start", "go", "frames 5.1", "frames 1"} << "purple" << "Too slow!"
            << "Tap to try again." << "" << wrong << "-";
        QTest::newRow("a press outside the panel is no tap")
            << classic << QStringList{"start", "go", "outside", "frames 1"} << "green" << "TAP NOW!" << "" << ""
            << none << "-";
        QTest::newRow("pause shows Paused on the surface")
            << classic << QStringList{"start", "go", "pause"} << "surface" << "Paused" << "" << "" << none << "-";
        // A pink go colour changes the other colours too: the waiting panel is orange instead of
        // coral and, in the next row, the fake flash is green instead of yellow.
        QTest::newRow("pink level: the wait names pink, on a panel that is not pinkish")
            << pink << QStringList{"start", "frames 0.2"} << "orange" << "Wait for pink…"
            << "Tap when the screen turns pink." << "" << none << "-";
        QTest::newRow("pink level: a fake flash is green")
            << QVariantMap{{"go_color", "pink"}, {"fake_flash", true}} << QStringList{"start", "fake"} << "green"
            << "Hold it…" << "That's not pink!" << "" << none << "-";
        QTest::newRow("pink level: the go signal is pink")
            << pink << QStringList{"start", "go"} << "pink" << "TAP NOW!" << "" << "" << none << "-";
        QTest::newRow("default fake flash is yellow")
            << QVariantMap{{"fake_flash", true}} << QStringList{"start", "fake"} << "yellow" << "Hold it…"
            << "That's not green!" << "" << none << "-";
        // On a spot level the panel keeps its waiting colour at the go signal and the headline is
        // empty. The spot and the hint carry the signal.
        QTest::newRow("spot level: the go signal leaves the panel coral")
            << spot << QStringList{"start", "go"} << "coral" << "" << "Tap the green spot!" << "" << none << "-";
        QTest::newRow("spot level: a press beside the spot does nothing")
            << spot << QStringList{"start", "go", "beside", "frames 0.5"} << "coral" << ""
            << "Tap the green spot!" << "" << none << "-";
        // 0.3 s is 18 frames and the press is stamped with the present time, hence 300 ms. It
        // lands 1 px inside the rim, level with the centre.
        QTest::newRow("spot level: a press on the spot's edge counts")
            << spot << QStringList{"start", "go", "frames 0.3", "spot"} << "cyan" << "300 ms" << "Nice reflexes!"
            << "" << none << "";
        QTest::newRow("pink spot level: the hint names pink")
            << QVariantMap{{"go_color", "pink"}, {"random_spot", true}} << QStringList{"start", "go"} << "orange" << ""
            << "Tap the pink spot!" << "" << none << "-";
        QTest::newRow("three reactions: after the first")
            << three << QStringList{"start", "go", "react 250"} << "cyan" << "250 ms"
            << "1 of 3 done. Tap for the next one." << "" << none << "-";
        QTest::newRow("three reactions: the wait for the second")
            << three << QStringList{"start", "go", "react 250", "wait 0.5", "press"} << "coral" << "Wait for green…"
            << "Reaction 2 of 3. Tap when it turns green." << "" << none << "-";
        // press 0 begins the second wait, and the script has no release before finger 1 comes
        // down. That touch still counts as a tap, and a tap this early is a false start.
        QTest::newRow("a second finger is a tap of its own")
            << three << QStringList{"start", "go", "react 250", "wait 0.5", "press 0", "press 1"} << "yellow"
            << "Too soon!" << "Tap to try again." << "1 false start" << wrong << "-";
        QTest::newRow("three reactions and two false starts")
            << three
            << QStringList{"start", "press", "wait 0.5", "press", "go", "react 231", "wait 0.5", "press", "press",
                           "wait 0.5", "press", "go", "react 245", "wait 0.5", "press", "go", "react 260"}
            << "cyan" << "245 ms" << "Nice reflexes!" << "2 false starts" << wrong + wrong
            << "231 · 245 · 260 ms   2 false starts";
    }

    void panel()
    {
        QFETCH(QVariantMap, config);
        QFETCH(QStringList, script);
        QFETCH(QString, panel);
        QFETCH(QString, headline);
        QFETCH(QString, hint);
        QFETCH(QString, false_starts);
        QFETCH(QStringList, sounds);
        QFETCH(QString, detail);
        Board b(config);
        QVERIFY(b.board);
        QSignalSpy finished(b.board, &zk::GameBoard::finished);
        b.frames(0.2); // frames before the start change nothing

        for (const QString &step : script) {
            b.run(step);
            // A step that fails merely returns from run(). Without this check the rest of the
            // script would go on with a board in the wrong state and hide the first failure under
            // others.
            if (QTest::currentTestFailed())
                return;
        }

        QCOMPARE(b.color("Signal"), token(panel));
        QCOMPARE(b.text("Headline"), headline);
        QCOMPARE(b.text("Hint"), hint);
        QCOMPARE(b.text("FalseStarts"), false_starts);
        // The labels follow the background: one colour on the neutral surface, another on the
        // coloured panels.
        const QColor labels = panel == "surface" ? UiTokens::TEXT : UiTokens::TEXT_ON_ACCENT;
        for (const char *name : {"Headline", "Hint", "FalseStarts"})
            QCOMPARE(b.color(name), labels);
        QCOMPARE(b.sounds.log.events, sounds);
        // The spot may be visible only while the go signal is up on a spot level; a reaction, a
        // miss or a pause must take it away again.
        const bool spot_mode = config.value("random_spot").toBool() && b.round().state() == State::GREEN;
        QCOMPARE(b.board->findChild<QQuickItem *>("Spot")->isVisible(), spot_mode);
        // Exactly one report once the round has ended and none before. A wrong count leaves the
        // test here, so first() below has an entry to read.
        QCOMPARE(finished.count(), detail == "-" ? 0 : 1);
        if (detail != "-")
            QCOMPARE(finished.first().first().toMap().value("detail_text").toString(), detail);
    }

    // The go signal is timed from the frame that showed it, not from the frame that noticed it.
    void go_is_timed_from_the_presented_frame()
    {
        Board b({});
        QSignalSpy marked(b.board, &ReactionTestBoard::go_marked);
        b.board->start();
        b.now += b.round().delay_usec();
        // Called directly instead of through frame(), which would let the window present the frame
        // before the test has moved the clock.
        b.board->process(0.0);
        QVERIFY(b.round().is_go_pending());
        const qint64 noticed = b.now;
        // Must come before the event loop runs: the presentation is handled inside QTRY_COMPARE
        // below, and it then reads this later time.
        b.now += 7'000; // the frame reaches the screen 7 ms later
        QTRY_COMPARE(marked.count(), 1);
        QCOMPARE(marked.first().at(0).toLongLong(), noticed + 7'000);
        QCOMPARE(marked.first().at(1).toBool(), true);
        QCOMPARE(b.board->go_presented_usec(), noticed + 7'000);
        // 250 ms after the presentation but 257 ms after the frame that noticed the signal. The
        // recorded 250,000 us show which of the two was used.
        b.press_at({100, 100}, 0, noticed + 7'000 + 250'000);
        QCOMPARE(b.round().attempt_usecs(), QList<qint64>{250'000});
    }

    // A window that presents nothing must not hold the round: the board's own clock stands in.
    void go_without_a_presented_frame_data()
    {
        QTest::addColumn<bool>("frames_come");
        QTest::newRow("frames keep coming") << true;
        QTest::newRow("no frame at all") << false;
    }

    void go_without_a_presented_frame()
    {
        QFETCH(bool, frames_come);
        Board b({}, false);
        QSignalSpy marked(b.board, &ReactionTestBoard::go_marked);
        b.board->start();
        b.now += b.round().delay_usec();
        b.board->process(0.0);
        const qint64 noticed = b.now;
        if (frames_come) {
            // Five frames, about 83 ms, must leave the go signal pending. The sixth brings the
            // time to about 100 ms and has to release it.
            b.frames(0.09);
            QVERIFY(b.round().is_go_pending());
            b.frames(0.02);
        } else {
            // process() is not called again here; QTRY_VERIFY merely runs the event loop, so the
            // board has to release the signal without the help of a frame. The clock jumps first,
            // since the stamp is checked against GO_FRAME_WAIT_USEC below.
            b.now += 150'000;
            QTRY_VERIFY(!b.round().is_go_pending());
        }
        QCOMPARE(marked.count(), 1);
        QCOMPARE(marked.first().at(1).toBool(), false);
        QVERIFY(marked.first().at(0).toLongLong() >= noticed + ReactionTestBoard::GO_FRAME_WAIT_USEC);
        // The signal carries board time and the round stores running time, so the stamp is
        // converted before the two are compared.
        QCOMPARE(b.round().green_at_usec(), b.round().clock.elapsed_at(marked.first().at(0).toLongLong()));
        QCOMPARE(b.board->go_presented_usec(), -1);
    }

    void a_pause_forgets_the_go_frame()
    {
        Board b({}, false);
        QSignalSpy marked(b.board, &ReactionTestBoard::go_marked);
        b.board->start();
        b.now += b.round().delay_usec();
        b.board->process(0.0);
        QVERIFY(b.round().is_go_pending());
        b.board->pause();
        b.now += 200'000;
        QTest::qWait(150);
        b.board->resume();
        QCOMPARE(marked.count(), 0);
        QCOMPARE(b.round().state(), State::WAITING);
    }

    void look_is_rebuilt_only_when_its_key_changes()
    {
        Board b({{"fake_flash", true}});
        b.board->start();
        // Connected after start(), so the change to the waiting look is not counted and the first
        // entry is the fake flash.
        QSignalSpy looks(b.board, &ReactionTestBoard::look_changed);
        QStringList keys;
        // The key is noted at the moment of each change, because the board gives out just the one
        // it shows now.
        QObject::connect(b.board, &ReactionTestBoard::look_changed, [&] { keys.append(b.board->shown_key()); });
        QVERIFY(b.frames_until([&] { return b.round().state() == State::GREEN; }));
        // Waiting, the fake flash, waiting again, the go signal: three changes over some hundred frames.
        QCOMPARE(keys, (QStringList{"1|1|0|0", "1|0|0|0", "2|0|0|0"}));
        // Sixty more frames of the same go signal, well short of the 5 s limit, must not add a
        // change.
        b.frames(1.0);
        QCOMPARE(looks.count(), 3);
    }

    void spot_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("font_size");
        QTest::addColumn<QColor>("go");
        QTest::newRow("full size") << QVariantMap{{"random_spot", true}} << 90.0 << 40 << UiTokens::GREEN;
        // The scale applies to both sizes: 90 * 0.6 = 54 for the radius and 40 * 0.6 = 24 for the
        // text.
        QTest::newRow("spot scale 0.6") << QVariantMap{{"random_spot", true}, {"spot_scale", 0.6}} << 54.0 << 24
                                        << UiTokens::GREEN;
        QTest::newRow("pink") << QVariantMap{{"random_spot", true}, {"go_color", "pink"}} << 90.0 << 40 << UiTokens::PINK;
        // A scale of 0 is not used as a factor; the spot keeps its full radius of 90.
        QTest::newRow("a spot scale of 0 keeps the spot hittable")
            << QVariantMap{{"random_spot", true}, {"spot_scale", 0.0}} << 90.0 << 40 << UiTokens::GREEN;
    }

    // Each go signal puts the spot at a new place inside the panel, drawn where it is hit-tested.
    void spot()
    {
        QFETCH(QVariantMap, config);
        QFETCH(double, radius);
        QFETCH(int, font_size);
        QFETCH(QColor, go);
        // Three attempts give three go signals, and so three places, within one round.
        QVariantMap with_attempts = config;
        with_attempts.insert("attempts", 3);
        Board b(with_attempts);
        QCOMPARE(b.board->spot_radius(), radius);
        QCOMPARE(zk::spot_font_size(radius), font_size);
        b.board->start();
        QList<QPointF> places;
        for (int i = 0; i < 3; ++i) {
            b.run("go");
            const QPointF c = b.board->spot_center();
            QVERIFY(c.x() >= radius + 10 && c.x() <= b.panel->width() - radius - 10);
            QVERIFY(c.y() >= radius + 10 && c.y() <= b.panel->height() - radius - 10);
            QVERIFY(!places.contains(c));
            places.append(c);

            auto *layer = b.board->findChild<zk::SpotLayer *>(QStringLiteral("Spot"));
            QCOMPARE(layer->disc()->radius(), radius);
            // The texture has a size only after the disc has been drawn, so grabbing the window
            // earlier could give a picture without the spot.
            QTRY_VERIFY(layer->disc()->textureSize().width() > 0);
            const QImage shot = b.quick.window.grabWindow();
            // The picture covers the whole window, so a point of the panel is mapped to the scene
            // before its pixel is read.
            auto pixel = [&](QPointF local) {
                const QPointF p = b.scene(local);
                return shot.pixelColor(int(p.x()), int(p.y()));
            };
            // Three points straight below the centre. With a radius of 90 they lie 72, 85 and 96
            // px down: inside the disc, on its ring and on the bare panel. The last is still on
            // the panel because the centre keeps at least 100 px from the edge.
            QVERIFY2(near(pixel(c + QPointF(0, radius * 0.8)), go), "disc");
            QVERIFY2(near(pixel(c + QPointF(0, radius - 5)), UiTokens::TEXT_ON_ACCENT), "ring");
            QVERIFY2(near(pixel(c + QPointF(0, radius + 6)), zk::GoColours::from_config(config).wait),
                     "panel beside the spot");

            b.run("react 200");
            // The third reaction ends the round. After the first two, 0.5 s gets past the guard
            // and the press begins the next wait.
            if (i < 2) {
                b.run("wait 0.5");
                b.run("press");
            }
        }
        QVERIFY(b.board->is_reported());
    }

    void result_record_and_one_report()
    {
        Board b({{"attempts", 3}});
        QSignalSpy finished(b.board, &zk::GameBoard::finished);
        b.board->start();
        for (int ms : {250, 260, 271}) {
            b.run("go");
            b.run(QStringLiteral("react %1").arg(ms));
            b.run("wait 0.5");
            // After 271, the last reaction, the round is over and a press would have nothing to
            // begin.
            if (ms != 271)
                b.run("press");
        }
        b.frames(0.5);
        // The round has already ended and reported. Neither the frames above nor this explicit
        // finish() may send a second report.
        b.board->finish();
        QCOMPARE(finished.count(), 1);
        const QVariantMap result = finished.first().first().toMap();
        QCOMPARE(result, b.board->get_result());
        QCOMPARE(result.value("game_id").toString(), QStringLiteral("reaction_test"));
        // (250 + 260 + 271) / 3 = 260.33, shown as 260, which is also the lowest value that earns
        // the badge Quick.
        QCOMPARE(result.value("score").toInt(), 260);
        QCOMPARE(result.value("value_text").toString(), QStringLiteral("260"));
        QCOMPARE(result.value("unit_text").toString(), QStringLiteral("ms average of 3"));
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("250 · 260 · 271 ms"));
        QCOMPARE(result.value("badge").toString(), QStringLiteral("Quick"));
        QCOMPARE(result.value("note").toString(),
                 QStringLiteral("Just for fun: a casual game measurement, not a scientific test."));
        QCOMPARE(result.value("end_message").toString(), QString());
        QCOMPARE(result.value("end_sound").toString(), QStringLiteral("result"));
        QCOMPARE(b.text("Headline"), QStringLiteral("260 ms"));
    }
};

// These tests open a window and grab its picture, so they need the GUI application that QTEST_MAIN
// sets up. The .moc include below it is needed because a class with Q_OBJECT is defined in a
// source file.
QTEST_MAIN(TestReactionTestBoard)
#include "test_reaction_test_board.moc"

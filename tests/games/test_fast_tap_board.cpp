/*
 * Plays scripted Fast Tap rounds on the QML board and checks the score, sounds, labels, result,
 * target movement, decoys and painted pixels. Each test builds its own Board, which loads the QML
 * and takes the target from it, so no round leaks into the next. A press is given as a point of
 * the play field, turned into scene coordinates and stamped with the current fake time. Presses
 * count only once start() has been called and until the ten seconds are over, while frames carry
 * drift, shrinking, decoys and the final report forward.
 */
#include "games/games_modules.h"
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_sprite.h"
#include "games/fast_tap/tap_target.h"
#include "ui/ui_tokens.h"

#include "../support/board_fixture.h"

#include <QKeyEvent>
#include <QLineF>
#include <QSignalSpy>
#include <QTest>

using zk::FastTapBoard;
using zk::FastTapRound;
using zk::TapTarget;

namespace {

const QUrl BOARD{QStringLiteral("qrc:/ZorpKix/Games/fast_tap/FastTap.qml")};

// A Fast Tap board with its target, on a clock the test moves.
struct Board : BoardFixture<FastTapBoard>
{
    // The fixed seed makes a run repeatable; tests that depend on random movement pass their own.
    explicit Board(const QVariantMap &config, QSizeF size = {1080, 1500}, quint64 seed = 7)
        : BoardFixture(BOARD, config, seed, QRectF(QPointF(), size), 5'000'000)
    {
        // If the QML gave no board, target stays null, which is why layout_parts_exist checks both
        // pointers before using them.
        if (board)
            target = board->target();
    }

    // The window's root item, under which a test can put a parent of its own to scale the board.
    QQuickItem *holder() { return quick.window.contentItem(); }

    // A point of the play field, in scene coordinates as touches arrive.
    QPointF scene(QPointF field) const
    {
        // The point is mapped through the parent, not through the target itself, because a hit
        // shrinks the target's own scale for a moment. Mapping through the target would move the
        // point along with that pulse.
        return target->parentItem()->mapToScene(target->position() + field);
    }

    void press(int finger, QPointF field) { board->touch_pressed(finger, scene(field), now); }
    // The release carries an empty point: a finger is let go by its number, wherever it was.
    void release(int finger) { board->touch_released(finger, {}, now); }

    // One step of a scripted round: "start", "pause", "resume", "wait S", "frames S", "slow"
    // (one 0.5 s frame), "covered" (a decoy over the lit target), "down F target|unlit|off", "up F".
    void run(const QString &step)
    {
        // The fixture's shared steps are tried first, and a true result means the word was handled
        // there. The words below are those that need the target or a finger.
        const QStringList word = step.split(' ');
        if (run_board_step(*this, word))
            return;
        if (word[0] == "up")
            release(word[1].toInt());
        else if (word[0] == "slow")
            frame(0.5);
        else if (word[0] == "covered")
            target->show_decoy_at(target->centre(target->active()));
        else if (word[0] == "down") {
            // The two discs are numbered 0 and 1, so 1 - active is the unlit one. The centre is
            // looked up when the step runs, so "target" follows a disc that has swapped or moved
            // since the last press. The point (2, 2) lies in the field's corner, outside the disc.
            const int active = target->active();
            const QPointF where = word[2] == "target" ? target->centre(active)
                : word[2] == "unlit"                  ? target->centre(1 - active)
                                                      : QPointF(2, 2);
            press(word[1].toInt(), where);
        }
    }

    // Taken from the board, which must outlive its use here.
    TapTarget *target = nullptr;
};

} // namespace

class TestFastTapBoard : public QObject
{
    Q_OBJECT

private slots:
    void layout_parts_exist()
    {
        Board b({});
        QVERIFY(b.board);
        QVERIFY(b.target);
        QCOMPARE(b.target->objectName(), QStringLiteral("Target"));
        QVERIFY(b.board->is_set_up());
        // Before the start the labels already show the full ten seconds and a score of 0.
        QCOMPARE(b.text("TimeValue"), QStringLiteral("10.0"));
        QCOMPARE(b.text("ScoreValue"), QStringLiteral("0"));
        // The field takes the space below the two values.
        QVERIFY(b.target->y() > 0);
        // The field ends flush with the board's bottom edge and spans its full width, so the space
        // it gives up is all at the top.
        QCOMPARE(b.target->y() + b.target->height(), b.board->height());
        QCOMPARE(b.target->width(), b.board->width());
    }

    void geometry_data()
    {
        QTest::addColumn<QVariantMap>("config");
        // The disc's radius as a share of half the field's shorter side.
        QTest::addColumn<double>("fill");
        QTest::addColumn<double>("gap"); // distance between the two target centres, 0 for one

        QTest::newRow("classic: one still target") << QVariantMap{} << 0.86 << 0.0;
        // Settings that move the target give it a smaller disc, 0.52 in place of 0.86, which
        // leaves it room to travel.
        QTest::newRow("drifting") << QVariantMap{{"move_speed", 160.0}} << 0.52 << 0.0;
        QTest::newRow("teleporting without drift") << QVariantMap{{"jump_every", 4}} << 0.52 << 0.0;
        // A negative count must not be taken for a jumping target, so the disc keeps the large
        // size of a still one.
        QTest::newRow("a negative jump count is none") << QVariantMap{{"jump_every", -3}} << 0.86 << 0.0;
        // With both settings given, the two-disc layout decides the size.
        QTest::newRow("alternate beats drift") << QVariantMap{{"alternate", true}, {"move_speed", 200.0}} << 0.4 << 0.5;
        QTest::newRow("unknown keys are ignored") << QVariantMap{{"tiles", 25}, {"fake_flash", true}} << 0.86 << 0.0;
    }

    void geometry()
    {
        QFETCH(QVariantMap, config);
        QFETCH(double, fill);
        QFETCH(double, gap);
        Board b(config);
        const double w = b.target->width();
        const double h = b.target->height();

        QCOMPARE(b.target->fill_ratio(), fill);
        // With a shorter side of 1080 and a fill of 0.86 this is 540 * 0.86 = 464.4.
        QCOMPARE(b.target->radius(), std::min(w, h) / 2 * fill);
        if (gap == 0.0) {
            QCOMPARE(b.target->centre(0), QPointF(w / 2, h / 2));
        } else {
            // The discs sit at one quarter and three quarters of the width. With a width of 1080
            // as the shorter side and a fill of 0.4, each has a radius of 216, so centres 540
            // apart leave 108 between the edges.
            QCOMPARE(b.target->centre(0), QPointF(w / 4, h / 2));
            QCOMPARE(b.target->centre(1) - b.target->centre(0), QPointF(gap * w, 0));
        }
        QVERIFY(!b.target->decoy_visible());
    }

    // Scripts of presses: "start", "pause", "resume", "down F WHERE" (target, off, unlit, decoy,
    // covered: a decoy laid over the lit target), "up F", "wait S" (time passes, no frame) and
    // "frames S".
    void presses_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("decoys_hit");
        QTest::addColumn<QStringList>("sounds");
        // How many times the finished signal must have been sent by the end of the script.
        QTest::addColumn<int>("reports");

        const QStringList tap{"tap"};
        QTest::newRow("a press on the target counts")
            << QVariantMap{} << QStringList{"start", "down 0 target", "up 0"} << 1 << 0 << tap << 0;
        // The early press leaves no trace: no score, no sound and no report.
        QTest::newRow("presses before the start are ignored")
            << QVariantMap{} << QStringList{"down 0 target", "up 0", "start"} << 0 << 0 << QStringList{} << 0;
        // Finger 0 scores the first point. Finger 1 lands while 0 is down, and 0 lands again while
        // 1 is down, so neither counts. Once both are up the next press makes it 2.
        QTest::newRow("overlapping fingers count once until all are lifted")
            << QVariantMap{}
            << QStringList{"start", "down 0 target", "down 1 target", "up 0", "down 0 target", "up 0",
                           "up 1", "down 0 target"}
            << 2 << 0 << QStringList{"tap", "tap"} << 0;
        // Only a finger that landed on the target holds it, so finger 1 in the corner does not
        // stop two taps by finger 0.
        QTest::newRow("a finger resting beside the target blocks nothing")
            << QVariantMap{} << QStringList{"start", "down 1 off", "down 0 target", "up 0", "down 0 target"}
            << 2 << 0 << QStringList{"tap", "tap"} << 0;
        // The decoy wins where both lie under the finger. The one point scored is cut by 2 and
        // stops at 0.
        QTest::newRow("a decoy laid over the target is a decoy press")
            << QVariantMap{} << QStringList{"start", "down 0 target", "up 0", "covered", "down 0 target"}
            << 0 << 1 << QStringList{"tap", "wrong"} << 0;
        // Unlike on the target, a second finger on a decoy counts while the first is still down:
        // two hits, two sounds, score 0.
        QTest::newRow("every decoy press is penalised, never below 0")
            << QVariantMap{} << QStringList{"start", "covered", "down 0 target", "down 1 target", "up 0", "up 1"}
            << 0 << 2 << QStringList{"wrong", "wrong"} << 0;
        // The press on the unlit disc makes no sound and changes nothing. Each scoring press then
        // swaps the lit disc, and the next "target" aims at the new one.
        QTest::newRow("the unlit target neither scores nor swaps")
            << QVariantMap{{"alternate", true}}
            << QStringList{"start", "down 0 unlit", "up 0", "down 0 target", "up 0", "down 0 target", "up 0"}
            << 2 << 0 << tap + tap << 0;
        // Finger 0 scores and is never lifted before the pause. The press made during the pause is
        // ignored, and after the resume finger 1 scores the second point because finger 0 no
        // longer holds the target. The late release of 0 does no harm.
        QTest::newRow("a finger held through a pause is forgotten")
            << QVariantMap{}
            << QStringList{"start", "down 0 target", "pause", "down 1 target", "resume", "down 1 target", "up 0"}
            << 2 << 0 << tap + tap << 0;
        // "wait" moves the clock without a frame, so the board has not yet noticed the end when
        // the press arrives. The press's own time stamp has to rule it out, and the score stays 1.
        QTest::newRow("a press after the ten seconds ends the round before the next frame")
            << QVariantMap{} << QStringList{"start", "down 0 target", "up 0", "wait 10.0", "down 0 target", "frames 0.1"}
            << 1 << 0 << tap << 1;
        QTest::newRow("a press just before the end still counts")
            << QVariantMap{} << QStringList{"start", "wait 9.99", "down 0 target", "frames 0.1"}
            << 1 << 0 << tap << 1;
        // One frame carries the round from 9.7 to 10.2 seconds. The frames and the press after it
        // must not bring a second report.
        QTest::newRow("a slow frame of half a second ends the round once")
            << QVariantMap{} << QStringList{"start", "frames 9.7", "slow", "frames 0.5", "down 0 target"}
            << 0 << 0 << QStringList{} << 1;
    }

    void presses()
    {
        QFETCH(QVariantMap, config);
        QFETCH(QStringList, script);
        QFETCH(int, score);
        QFETCH(int, decoys_hit);
        QFETCH(QStringList, sounds);
        QFETCH(int, reports);
        Board b(config);
        QSignalSpy finished(b.board, &zk::GameBoard::finished);
        b.frames(0.5); // a count-in's frames before the start change nothing

        for (const QString &step : script)
            b.run(step);

        // Score and decoy hits are read from the round itself; the label is compared separately
        // below, so a stale label fails on its own.
        QCOMPARE(b.board->round().score(), score);
        QCOMPARE(b.board->round().decoys_hit(), decoys_hit);
        QCOMPARE(b.sounds.log.events, sounds);
        QCOMPARE(finished.count(), reports);
        QCOMPARE(b.text("ScoreValue"), QString::number(score));
        if (reports) {
            // The signal's first argument is the result map, and get_result() must give the same
            // map afterwards.
            const QVariantMap result = finished.first().first().toMap();
            QCOMPARE(result.value("score").toInt(), score);
            QCOMPARE(result.value("end_message").toString(), QStringLiteral("Time's up!"));
            QCOMPARE(result.value("end_sound").toString(), QStringLiteral("end"));
            QCOMPARE(b.text("TimeValue"), QStringLiteral("0.0"));
            QCOMPARE(b.board->get_result(), result);
        }
    }

    void keys_tap_the_lit_disc_data()
    {
        QTest::addColumn<int>("key");

        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void keys_tap_the_lit_disc()
    {
        QFETCH(int, key);

        Board b({});
        // Key events reach the board only through a shown window and with the board holding the
        // focus.
        QVERIFY(b.quick.show());
        b.board->start();
        b.board->forceActiveFocus();
        QTest::keyClick(&b.quick.window, Qt::Key(key));
        QCOMPARE(b.board->round().score(), 1);
        // A held key repeats its press: the target counts the first one only.
        QTest::keyPress(&b.quick.window, Qt::Key(key));
        // The last argument marks the event as an automatic repeat, which tells it from a second
        // press of the key.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&b.quick.window, &repeat);
        QTest::keyRelease(&b.quick.window, Qt::Key(key));
        QCOMPARE(b.board->round().score(), 2);
        QCOMPARE(b.text("ScoreValue"), QStringLiteral("2"));
        // A key held while the keyboard moves on (a pause by Escape) is let go elsewhere: the
        // board's next press of it must count again.
        QQuickItem elsewhere(b.quick.window.contentItem());
        QTest::keyPress(&b.quick.window, Qt::Key(key));
        // From here the release goes to the other item. The board's score is 3 by now, and if it
        // still took the key for held, the next click would leave it there and not reach 4.
        elsewhere.forceActiveFocus();
        QTest::keyRelease(&b.quick.window, Qt::Key(key));
        b.board->forceActiveFocus();
        QTest::keyClick(&b.quick.window, Qt::Key(key));
        QCOMPARE(b.board->round().score(), 4);
    }

    void press_edge_uses_unscaled_geometry()
    {
        Board b({});
        b.board->start();
        // Centre and radius are read before the first hit, so the presses below use the geometry
        // of the disc at rest.
        const QPointF centre = b.target->centre(0);
        const double r = b.target->radius();
        b.press(0, centre);
        b.release(0);
        // A scoring press starts the pulse, and the next two presses fall within it, as no frame
        // has run.
        QVERIFY(b.target->is_pulsing());
        QCOMPARE(b.target->scale(), TapTarget::PULSE_SCALE);
        // Inside the unscaled edge but outside the shrunken picture: still a hit.
        b.press(0, centre + QPointF(r - 1, 0));
        b.release(0);
        // One unit beyond the edge misses, so of the three presses two count.
        b.press(0, centre + QPointF(r + 1, 0));
        QCOMPARE(b.board->round().score(), 2);
        // The pulse is over within 0.2 seconds of frames, and the scale must return to exactly
        // 1.0.
        b.frames(0.2);
        QVERIFY(!b.target->is_pulsing());
        QCOMPARE(b.target->scale(), 1.0);
    }

    void shrink_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<double>("factor");

        QTest::newRow("before the start") << QStringList{"frames 3"} << 1.0;
        // The factor falls in a straight line from 1 to 0.3 over ten seconds: after 5 seconds it
        // is 1 - 0.7 * 0.5 = 0.65.
        QTest::newRow("half way") << QStringList{"start", "frames 5"} << 0.65;
        // Time past the end shrinks the disc no further than the configured 0.3.
        QTest::newRow("at the end") << QStringList{"start", "frames 10.5"} << 0.3;
        QTest::newRow("paused time does not count")
            << QStringList{"start", "frames 5", "pause", "wait 4", "frames 3", "resume"} << 0.65;
        // 2.5 seconds before the pause and 2.5 after it make 5 seconds of play, hence 0.65 again.
        QTest::newRow("a count-in after a resume does not count")
            << QStringList{"start", "frames 2.5", "pause", "frames 3", "resume", "frames 2.5"} << 0.65;
    }

    void shrink()
    {
        QFETCH(QStringList, script);
        QFETCH(double, factor);
        Board b({{"shrink_to", 0.3}});
        for (const QString &step : script)
            b.run(step);
        // A frame of no length brings the target up to date without adding time, since a script
        // may end on "resume" with no frame after it.
        b.board->process(0.0);
        QVERIFY2(std::abs(b.target->radius_scale() - factor) < 1e-6, qPrintable(QString::number(b.target->radius_scale())));
    }

    void drift_stays_in_field_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::newRow("one target") << QVariantMap{{"move_speed", 900.0}};
        QTest::newRow("two targets drift together") << QVariantMap{{"move_speed", 900.0}, {"alternate", true}};
        QTest::newRow("drifting and shrinking") << QVariantMap{{"move_speed", 900.0}, {"shrink_to", 0.5}};
    }

    void drift_stays_in_field()
    {
        QFETCH(QVariantMap, config);
        Board b(config, {1080, 1500}, 12345);
        const double w = b.target->width();
        const double h = b.target->height();
        b.board->start();
        QPointF last_velocity = b.target->velocity();
        // The configured speed is the length of the velocity, whatever direction the seed gives
        // it.
        QCOMPARE(QLineF(QPointF(), last_velocity).length(), 900.0);
        int x_bounces = 0;
        int y_bounces = 0;
        // 590 frames of 1/60 second are about 9.83 seconds, so the round is still running
        // throughout the loop. At speed 900 the target moves 15 units a frame.
        for (int i = 0; i < 590; ++i) {
            const QPointF before = b.target->offset();
            b.frame(1.0 / 60);
            const QPointF v = b.target->velocity();
            // The radius is read again after each frame, because with shrinking the walls the disc
            // may reach move outwards.
            const double r = b.target->radius();
            for (int t = 0; t < (config.contains("alternate") ? 2 : 1); ++t) {
                const QPointF c = b.target->centre(t);
                // The slack of 1e-9 allows for rounding when the disc touches an edge exactly.
                QVERIFY2(c.x() - r >= -1e-9 && c.x() + r <= w + 1e-9 && c.y() - r >= -1e-9 && c.y() + r <= h + 1e-9,
                         qPrintable(QStringLiteral("frame %1 target %2 left the field").arg(i).arg(t)));
            }
            // Both discs share one offset, so their distance stays at half the width.
            if (config.contains("alternate"))
                QCOMPARE(b.target->centre(1).x() - b.target->centre(0).x(), w / 2);
            // A bounce turns one axis only.
            if (v.x() != last_velocity.x()) {
                ++x_bounces;
                // The bounce flips the sign and keeps the amount, so the speed never changes.
                QCOMPARE(v.x(), -last_velocity.x());
            }
            if (v.y() != last_velocity.y()) {
                ++y_bounces;
                QCOMPARE(v.y(), -last_velocity.y());
            }
            // A frame must move the target or turn it; a disc stuck at a wall would fail here.
            QVERIFY(b.target->offset() != before || v != last_velocity);
            last_velocity = v;
        }
        // Without a bounce on each axis the checks in the loop would have proved nothing about the
        // walls.
        QVERIFY(x_bounces > 0);
        QVERIFY(y_bounces > 0);
        // Once the round is over the target rests.
        b.frames(0.5);
        QVERIFY(b.board->is_reported());
        const QPointF resting = b.target->offset();
        b.frames(1.0);
        QCOMPARE(b.target->offset(), resting);
    }

    // A moving target is only moved on screen; a shrinking one is scaled and painted again only
    // when it has shrunk well past its painted size.
    void discs_are_moved_and_scaled_not_repainted_data()
    {
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<int>("most_repaints");
        QTest::newRow("drifting") << QVariantMap{{"move_speed", 300.0}} << 0;
        QTest::newRow("shrinking to 0.3") << QVariantMap{{"shrink_to", 0.3}} << 8;
    }

    void discs_are_moved_and_scaled_not_repainted()
    {
        QFETCH(QVariantMap, config);
        QFETCH(int, most_repaints);
        Board b(config);
        const zk::TapSprite *lit = b.target->lit_sprite();
        b.board->start();
        // One frame runs before the painted size is noted, so a repaint brought on by the start is
        // not counted.
        b.frame(1.0 / 60);
        int repaints = 0;
        double painted = lit->painted_radius();
        for (int i = 0; i < 590; ++i) {
            b.frame(1.0 / 60);
            if (lit->painted_radius() != painted) {
                ++repaints;
                painted = lit->painted_radius();
            }
            // What the player sees is the painted radius times the sprite's scale, so a picture
            // painted at 400 and scaled by 0.9 shows 360. That product must match the radius used
            // for hits.
            const double shown = lit->painted_radius() * lit->scale();
            QVERIFY(std::abs(shown - b.target->radius()) < 1e-6);
            // An item scales about its centre by default, so the middle of its unscaled box is
            // also the middle of the picture.
            const QPointF centre = lit->position() + QPointF(lit->width() / 2, lit->height() / 2);
            QVERIFY(QLineF(centre, b.target->centre(0)).length() < 1e-6);
        }
        QVERIFY2(repaints <= most_repaints, qPrintable(QString::number(repaints)));
    }

    void teleport_follows_the_score()
    {
        Board b({{"jump_every", 4}}, {1080, 1500}, 99);
        b.board->start();
        // The score right after each tap that moved the target.
        QList<int> jumps_at;
        auto tap = [&] {
            const QPointF before = b.target->offset();
            b.press(0, b.target->centre(0));
            b.release(0);
            if (b.target->offset() != before)
                jumps_at.append(b.board->round().score());
            // A jump may land anywhere within the limit on either axis, which keeps the disc
            // inside the field.
            const QPointF limit = b.target->offset_limit();
            QVERIFY(std::abs(b.target->offset().x()) <= limit.x());
            QVERIFY(std::abs(b.target->offset().y()) <= limit.y());
        };
        for (int i = 0; i < 4; ++i)
            tap();
        // A decoy takes the score from 4 back to 2; the press that brings it to 4 again jumps.
        b.target->show_decoy_at(QPointF(80, 80));
        b.press(1, QPointF(80, 80));
        b.release(1);
        b.target->advance(0.0, 0.0, false);
        // The score climbs from 2 through 3 to 4, where it jumps, and on through 5, 6 and 7 to 8,
        // where it jumps again. With the first jump that gives 4, 4, 8.
        for (int i = 0; i < 6; ++i)
            tap();
        QCOMPARE(jumps_at, (QList<int>{4, 4, 8}));
        // Jumping alone gives the target no drift.
        QCOMPARE(b.target->velocity(), QPointF(0, 0));
    }

    void decoy_cycle_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<double>("show");
        QTest::addColumn<double>("gap_lo");
        QTest::addColumn<double>("gap_hi");
        QTest::newRow("normal decoys") << false << 1.1 << 0.8 << 1.6;
        QTest::newRow("quick decoys") << true << 0.65 << 0.35 << 0.8;
    }

    void decoy_cycle()
    {
        QFETCH(bool, fast);
        QFETCH(double, show);
        QFETCH(double, gap_lo);
        QFETCH(double, gap_hi);
        Board b({{"decoys", true}, {"decoy_fast", fast}});
        b.frames(3.0); // the count-in does not count
        QVERIFY(!b.target->decoy_visible());
        b.board->start();

        // Hidden for 1.5 s of running time, then shown and hidden by turns.
        QList<double> changes;
        bool visible = false;
        double t = 0;
        // 800 steps of 0.01 second make 8 seconds, which stays inside the round.
        const double step = 0.01;
        for (int i = 0; i < 800; ++i) {
            b.frame(step);
            t += step;
            // Only the changes are noted, so even entries are moments a decoy appears and odd ones
            // moments it goes.
            if (b.target->decoy_visible() != visible) {
                visible = b.target->decoy_visible();
                changes.append(t);
                if (visible) {
                    // The hits at 69 and misses at 71 put the decoy's radius at 70. A centre more
                    // than radius + 90 away therefore leaves over 20 units between the two edges.
                    const QPointF c = b.target->decoy_centre();
                    QVERIFY(QLineF(c, b.target->centre(0)).length() > b.target->radius() + 90);
                    QVERIFY(b.target->decoy_contains(b.scene(c + QPointF(69, 0))));
                    QVERIFY(!b.target->decoy_contains(b.scene(c + QPointF(71, 0))));
                }
            }
        }
        // Even with the longest normal gap there are four changes in time: 1.5, 2.6, 4.2 and 5.3
        // seconds.
        QVERIFY(changes.size() >= 4);
        // A change is seen at the end of a frame, so it can be late by up to one step; the half
        // step more allows for rounding.
        QVERIFY(std::abs(changes[0] - 1.5) < step * 1.5);
        for (int i = 1; i < changes.size(); ++i) {
            const double length = changes[i] - changes[i - 1];
            // An odd entry minus the one before it is a time shown, which is fixed. An even one
            // gives a gap, which is drawn at random between two bounds.
            if (i % 2 == 1) {
                QVERIFY2(std::abs(length - show) < step * 1.5, qPrintable(QString::number(length)));
            } else {
                QVERIFY2(length >= gap_lo - step * 1.5 && length <= gap_hi + step * 1.5, qPrintable(QString::number(length)));
            }
        }
    }

    void pause_hides_the_decoy_and_freezes_its_timer()
    {
        Board b({{"decoys", true}});
        b.board->start();
        b.frames(1.6); // the first decoy has shown for 0.1 s
        QVERIFY(b.target->decoy_visible());
        // About 1.0 second of the decoy's 1.1 is left at this point.
        const double left = b.target->decoy_timer();
        b.board->pause();
        QVERIFY(!b.target->decoy_visible());
        b.frames(3.0); // a count-in runs frames while the round is paused
        QCOMPARE(b.target->decoy_timer(), left);
        b.board->resume();
        // The rest of the showing time passes without a decoy, then a fresh one shows in full.
        b.frames(left - 0.05);
        QVERIFY(!b.target->decoy_visible());
        // This passes the remaining 0.05 second and runs about 0.05 into the new decoy, whose
        // timer must then be within 0.1 of a full showing.
        b.frames(0.1);
        QVERIFY(b.target->decoy_visible());
        QVERIFY(b.target->decoy_timer() > TapTarget::DECOY_SHOW_SECONDS - 0.1);
    }

    // The count-in's digits and the end message stand over the stepped-back board, so the
    // discs carry their words only while the round runs.
    void words_only_while_running_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shown");
        QTest::newRow("before the start (count-in)") << QStringList{} << false;
        QTest::newRow("running") << QStringList{"start"} << true;
        QTest::newRow("paused (count-in again)") << QStringList{"start", "pause"} << false;
        QTest::newRow("resumed") << QStringList{"start", "pause", "resume"} << true;
        QTest::newRow("finished") << QStringList{"start", "frames 10.1"} << false;
    }

    void words_only_while_running()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, shown);
        Board b({{"alternate", true}});
        // The window has to be shown, as the last check reads its pixels.
        QVERIFY(b.quick.show());
        for (const QString &step : steps)
            b.run(step);
        QCOMPARE(b.target->words_shown(), shown);
        // The words must be in the picture the sprite paints, not just wanted by the target.
        QCOMPARE(b.target->picture().words, shown);

        // The word is ink on the yellow bull's-eye: without it the middle is plain yellow.
        const QImage shot = b.quick.window.grabWindow();
        const QPointF c = b.scene(b.target->centre(b.target->active()));
        const double r = b.target->radius();
        int ink = 0;
        // The scan crosses the middle of the lit disc, 0.3 of the radius to each side, in steps of
        // 2 pixels. Yellow is high in both red and green, so a pixel low in both is ink.
        for (double dx = -0.3 * r; dx <= 0.3 * r; dx += 2) {
            const QColor pixel = shot.pixelColor(int(c.x() + dx), int(c.y()));
            ink += pixel.red() < 80 && pixel.green() < 80;
        }
        QCOMPARE(ink > 0, shown);
    }

    void decoy_without_a_clear_spot_goes_to_the_corner()
    {
        // A field so small that every spot lies within the target's clearance.
        Board b({{"decoys", true}}, {300, 560});
        const double w = b.target->width();
        const double h = b.target->height();
        // A decoy of radius 70 that stays inside the field can get no farther from the middle than
        // a point 70 from two edges. If even that point is within the clearance, no spot is free.
        QVERIFY(std::hypot(w / 2 - 70, h / 2 - 70) <= b.target->radius() + 90);
        b.board->start();
        // The first decoy is due at 1.5 seconds, so it has just appeared.
        b.frames(1.55);
        QVERIFY(b.target->decoy_visible());
        QCOMPARE(b.target->decoy_centre(), QPointF(70, 70));
    }

    void time_label_counts_down()
    {
        Board b({});
        b.board->start();
        b.frames(2.5);
        QCOMPARE(b.text("TimeValue"), QStringLiteral("7.5"));
        b.board->pause();
        // A minute passes on the clock during the pause. The label must go on from 7.5, so 7 more
        // seconds of play leave 0.5.
        b.now += 60'000'000;
        b.board->resume();
        b.frames(7.0);
        QCOMPARE(b.text("TimeValue"), QStringLiteral("0.5"));
        // The round passes its end by half a second, and the label stops at 0.0 without going
        // negative.
        b.frames(1.0);
        QCOMPARE(b.text("TimeValue"), QStringLiteral("0.0"));
        QVERIFY(b.board->is_reported());
    }

    void finish_reports_once_with_the_decoy_line()
    {
        Board b({});
        QSignalSpy finished(b.board, &zk::GameBoard::finished);
        b.board->start();
        b.press(0, b.target->centre(0));
        b.release(0);
        b.target->show_decoy_at(QPointF(100, 100));
        // Each hit is charged 2 in the result line, 3 * 2 = 6, although the score itself had one
        // point to lose and stays at 0.
        for (int i = 0; i < 3; ++i) {
            b.press(0, QPointF(100, 100));
            b.release(0);
        }
        // The second call and the frames that follow find the round already finished, so the
        // signal is sent once.
        b.board->finish();
        b.board->finish();
        b.frames(0.2);
        QCOMPARE(finished.count(), 1);
        const QVariantMap result = finished.first().first().toMap();
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("3 decoys hit (-6)"));
        QCOMPARE(result.value("value_text").toString(), QStringLiteral("0"));
        QCOMPARE(result.value("unit_text").toString(), QStringLiteral("taps in 10 seconds"));
        QCOMPARE(result.value("badge").toString(), QStringLiteral("Warming Up"));
        // Finishing takes away a decoy that is still showing.
        QVERIFY(!b.target->decoy_visible());
    }

    // What reaches the screen: the bull's-eye colours where they belong, also under the root's
    // scale, with the decoy on top.
    void paints_the_target_and_the_decoy()
    {
        Board b({}, {1080, 1500});
        // The extra parent halves everything around the top left corner, so the field's origin
        // stays at the window's corner. The window's root item owns it.
        auto *scaler = new QQuickItem(b.holder());
        scaler->setTransformOrigin(QQuickItem::TopLeft);
        scaler->setScale(0.5);
        // This changes where the board is drawn, not who owns it.
        b.board->setParentItem(scaler);
        b.quick.window.resize(540, 800);
        QVERIFY(b.quick.show());
        b.target->show_decoy_at(QPointF(150, 150));

        // Painted at the on-screen size: neither blurred nor oversized.
        const zk::TapSprite *lit = b.target->lit_sprite();
        // The texture gets its size when the scene is rendered, so the check retries. A sprite 929
        // wide at scale 0.5 needs 464.5 pixels, rounded up to 465.
        QTRY_COMPARE(lit->textureSize(), QSize(int(std::ceil(std::round(lit->width()) * 0.5)), int(std::ceil(std::round(lit->height()) * 0.5))));
        const QImage shot = b.quick.window.grabWindow();
        // The field point goes through the same mapping as a press, so the halved scale is already
        // in it.
        auto pixel = [&](QPointF field) {
            const QPointF p = b.scene(field);
            return shot.pixelColor(int(p.x()), int(p.y()));
        };
        const QPointF c = b.target->centre(0);
        const double r = b.target->radius();
        // A difference of up to 7 in each channel passes, which leaves room for rounding in
        // rendering.
        auto near = [](QColor a, QColor e) {
            return std::abs(a.red() - e.red()) < 8 && std::abs(a.green() - e.green()) < 8 && std::abs(a.blue() - e.blue()) < 8;
        };
        // The samples go straight down from the centre at 0.3, 0.65 and 0.9 of the radius, one in
        // each colour band, and then at 1.1, just outside.
        QVERIFY2(near(pixel(c + QPointF(0, r * 0.3)), zk::UiTokens::YELLOW), "bull's-eye");
        QVERIFY2(near(pixel(c + QPointF(0, r * 0.65)), zk::UiTokens::darkened(zk::UiTokens::CYAN, 0.25)), "inner ring");
        QVERIFY2(near(pixel(c + QPointF(0, r * 0.9)), zk::UiTokens::CYAN), "outer ring");
        QVERIFY2(near(pixel(QPointF(150, 150 + 40)), zk::UiTokens::CORAL), "decoy");
        QVERIFY2(!near(pixel(c + QPointF(0, r * 1.1)), zk::UiTokens::CYAN), "outside the target");

        // A press on the scaled screen finds the target by its own geometry.
        b.board->start();
        // Two field units inside the edge are one pixel on the halved screen, and the press must
        // still count.
        b.press(0, c + QPointF(r - 2, 0));
        QCOMPARE(b.board->round().score(), 1);
    }
};

// These tests open windows and grab pixels, so they need a GUI application.
QTEST_MAIN(TestFastTapBoard)
#include "test_fast_tap_board.moc"

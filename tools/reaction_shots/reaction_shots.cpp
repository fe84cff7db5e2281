// Renders the play screen of a Reaction Test round in each of its states into PNGs: the wait, a
// fake flash (on levels that have them), the go signal (panel or spot), a false start, the state
// between two reactions (or the end, on a one-reaction level) and the pause.
//   zk_reaction_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]
#include "app/app_modules.h"
#include "app/composition_root.h"
#include "games/reaction_test/reaction_test_board.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"

#include "../shot_tool.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

using State = zk::ReactionRound::State;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    ShotArgs args;
    if (const int failed = args.parse(app.arguments(), "zk_reaction_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]", 8))
        return failed;
    const QDir &out = args.out;
    const int level = args.level;
    const QSize size = args.size;

    ShotApp shots;
    shots.give_stars(QStringLiteral("reaction_test"), 20);
    QQuickWindow window;
    zk::MainScreen *root = shots.show_root(window, size);
    if (!root)
        return 1;

    wait_settled(*root);

    zk::PlayScreen *play = nullptr;
    auto *board = shots.play<zk::ReactionTestBoard>(*root, QStringLiteral("reaction_test"), level, play);
    if (!board)
        return 1;
    wait_settled(*root);
    SteppedRound stepped(*play);
    qint64 &now = stepped.now;
    board->start();
    const zk::ReactionRound &round = board->round();
    auto frame = [&] {
        stepped.frame();
        // The go frame is presented before the clock moves on.
        for (int i = 0; i < 200 && round.is_go_pending(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    auto frames_until = [&](auto done) {
        for (int i = 0; i < 900 && !done(); ++i)
            frame();
        return done();
    };
    auto tap = [&] {
        const QQuickItem *panel = board->signal_panel();
        zk::TouchPoint point;
        const QPointF local = board->spot_visible() ? board->spot_center() : QPointF(panel->width() / 2, panel->height() / 2);
        point.scene_position = panel->mapToScene(local);
        point.timestamp_usec = 0;
        play->touch_pressed(point);
        play->touch_released(point);
    };
    const QString suffix = QStringLiteral("_L%1_%2x%3.png").arg(level).arg(size.width()).arg(size.height());
    auto shot = [&](const char *name) {
        wait_ms(30);
        save_shot(window.grabWindow(), out.filePath(QString::fromLatin1(name) + suffix));
    };

    frames_until([&] { return round.clock.elapsed_at(now) >= 200'000; });
    shot("waiting");
    tap();
    shot("too_soon");
    now += 600'000;
    tap();
    frame();
    play->pause();
    shot("paused");
    play->resume();
    if (round.fake_flash() && frames_until([&] { return round.is_fake_flash_showing(now); }))
        shot("fake_flash");
    if (frames_until([&] { return round.state() == State::GREEN && !round.is_go_pending(); }))
        shot(round.random_spot() ? "spot" : "go");
    for (int i = 0; i < 15; ++i)
        frame();
    tap();
    shot(round.state() == State::BETWEEN ? "between" : "finished");
    delete root;
    return 0;
}

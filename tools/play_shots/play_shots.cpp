// Renders the play screen of a Fast Tap round at its four moments (count-in, a running round,
// the pause overlay, the end message) into PNGs, stepping the round clock and the frames itself.
//   zk_play_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]
#include "app/app_modules.h"
#include "app/composition_root.h"
#include "games/fast_tap/fast_tap_board.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"

#include "../shot_tool.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    ShotArgs args;
    if (const int failed = args.parse(app.arguments(), "zk_play_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]", 10))
        return failed;
    const QDir &out = args.out;
    const int level = args.level;
    const QSize size = args.size;

    ShotApp shots;
    // Every level below the one shown holds three stars, so the level gate lets even an expert
    // level through.
    shots.give_stars(QStringLiteral("fast_tap"), level - 1);
    QQuickWindow window;
    zk::MainScreen *root = shots.show_root(window, size);
    if (!root)
        return 1;

    zk::PlayScreen *play = nullptr;
    auto *board = shots.play<zk::FastTapBoard>(*root, QStringLiteral("fast_tap"), level, play);
    if (!board)
        return 1;
    SteppedRound round(*play);
    auto frames = [&](double seconds) { round.frames(seconds); };
    auto tap = [&] {
        const auto *target = board->target();
        zk::TouchPoint point;
        point.scene_position = target->parentItem()->mapToScene(target->position() + target->centre(target->active()));
        play->touch_pressed(point);
        play->touch_released(point);
    };
    const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
    auto shot = [&](const char *name) {
        QCoreApplication::processEvents();
        save_shot(window.grabWindow(), out.filePath(QString::fromLatin1(name) + suffix));
    };

    wait_settled(*root);
    frames(0.5);
    shot("countin");
    frames(2.5);
    for (int i = 0; i < 23; ++i) {
        tap();
        frames(0.07);
    }
    for (int i = 0; i < 240 && !board->target()->decoy_visible(); ++i)
        frames(1.0 / 60);
    frames(0.2);
    shot("running");
    play->pause();
    shot("paused");
    play->resume();
    frames(3.0);
    for (int i = 0; i < 1200 && play->state() != zk::PlayScreen::ENDING; ++i)
        frames(1.0 / 60);
    frames(0.2);
    shot("end");
    delete root;
    return 0;
}

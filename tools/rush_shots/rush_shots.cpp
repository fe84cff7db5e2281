// Renders the play screen of Number Rush rounds into PNGs: a running classic round, a letters
// level, a mirrored level, the 36-tile level, a wrong flash in the middle of its shake and a
// paused round, stepping the round clock and the frames itself.
//   zk_rush_shots OUT_DIR [WIDTHxHEIGHT]
#include "app/app_modules.h"
#include "app/composition_root.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/tile_grid.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"

#include "../shot_tool.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

namespace {

struct Shots
{
    QDir out;
    QSize size;
    QString suffix;
    ShotApp *app = nullptr;

    // One round of `level`: count-in, `correct` right taps, then `wrong` wrong ones, a wait of
    // `after` seconds, optionally a pause, and the shot.
    bool shoot(const char *name, int level, int correct, int wrong, double after, bool paused)
    {
        QQuickWindow window;
        zk::MainScreen *root = app->show_root(window, size);
        if (!root)
            return false;
        zk::PlayScreen *play = nullptr;
        auto *board = app->play<zk::NumberRushBoard>(*root, QStringLiteral("number_rush"), level, play);
        if (!board) {
            delete root;
            return false;
        }
        SteppedRound round(*play);
        auto frames = [&](double seconds) { round.frames(seconds); };
        auto tap = [&](int number) {
            const zk::TileGrid *grid = board->grid();
            const int slot = int(board->round().layout().indexOf(number));
            zk::TouchPoint point;
            point.scene_position = grid->mapToScene(grid->cell_rect(slot).center());
            play->touch_pressed(point);
            play->touch_released(point);
        };
        wait_settled(*root);
        frames(3.5);
        for (int i = 0; i < correct; ++i) {
            tap(board->round().next_number());
            frames(0.4);
        }
        for (int i = 0; i < wrong; ++i) {
            const auto &targets = board->round().targets();
            tap(targets.value(targets.size() - 1));
        }
        frames(after);
        if (paused)
            play->pause();
        QCoreApplication::processEvents();
        const bool saved = save_shot(window.grabWindow(), out.filePath(QString::fromLatin1(name) + suffix));
        delete root;
        return saved;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    ShotArgs args;
    if (const int failed = args.parse(app.arguments(), "zk_rush_shots OUT_DIR [WIDTHxHEIGHT]"))
        return failed;
    Shots shots;
    shots.out = args.out;
    shots.size = args.size;
    shots.suffix = QStringLiteral("_%1x%2.png").arg(shots.size.width()).arg(shots.size.height());

    ShotApp shot_app;
    // Three stars on every level, so every level is open.
    shot_app.give_stars(QStringLiteral("number_rush"), 20);
    shots.app = &shot_app;

    bool ok = true;
    ok &= shots.shoot("running", 0, 5, 0, 0.5, false);
    ok &= shots.shoot("letters", 12, 3, 0, 0.5, false);
    ok &= shots.shoot("mirrored", 17, 2, 0, 0.5, false);
    ok &= shots.shoot("tiles36", 16, 4, 0, 0.05, false);
    // 0.05 s into the shake: turned fully to -4 degrees, the flash still strong.
    ok &= shots.shoot("wrong_flash", 0, 3, 1, 0.05, false);
    ok &= shots.shoot("paused", 0, 4, 0, 0.5, true);
    return ok ? 0 : 1;
}

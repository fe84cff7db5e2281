// Renders the play screen of Number Rush rounds into PNGs: a running classic round, a letters
// level, a mirrored level, the 36-tile level, a wrong flash in the middle of its shake and a
// paused round, stepping the round clock and the frames itself.
//   zk_rush_shots OUT_DIR [WIDTHxHEIGHT]
#include "app/app_font.h"
#include "app/composition_root.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/tile_grid.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "services/save_manager.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

namespace {

struct Shots
{
    QDir out;
    QSize size;
    QString suffix;
    zk::CompositionRoot *services = nullptr;
    QQmlEngine *engine = nullptr;

    // One round of `level`: count-in, `correct` right taps, then `wrong` wrong ones, a wait of
    // `after` seconds, optionally a pause, and the shot.
    bool shoot(const char *name, int level, int correct, int wrong, double after, bool paused)
    {
        QQuickWindow window;
        window.resize(size);
        zk::MainScreen *root = zk::MainScreen::create(*engine, window, services->screen_services(), services->device());
        if (!root)
            return false;
        window.show();
        qint64 now = 1'000'000;
        services->app_state().play(QStringLiteral("number_rush"), level);
        auto *play = qobject_cast<zk::PlayScreen *>(root->current());
        auto *board = play ? qobject_cast<zk::NumberRushBoard *>(play->get_game()) : nullptr;
        if (!board) {
            std::fputs("the play screen did not open\n", stderr);
            delete root;
            return false;
        }
        if (QObject *clock = play->findChild<QObject *>(QStringLiteral("Frames")))
            clock->setProperty("paused", true);
        play->set_time_source([&] { return now; });
        auto frames = [&](double seconds) {
            for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
                now += 16'667;
                play->process(1.0 / 60);
            }
        };
        auto tap = [&](int number) {
            const zk::TileGrid *grid = board->grid();
            const int slot = int(board->round().layout().indexOf(number));
            zk::TouchPoint point;
            point.scene_position = grid->mapToScene(grid->cell_rect(slot).center());
            play->touch_pressed(point);
            play->touch_released(point);
        };
        for (int i = 0; i < 300 && !root->is_settled(); ++i) {
            QEventLoop wait;
            QTimer::singleShot(10, &wait, &QEventLoop::quit);
            wait.exec();
        }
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
        const QString path = out.filePath(QString::fromLatin1(name) + suffix);
        const bool saved = window.grabWindow().save(path);
        std::printf("%s%s\n", saved ? "" : "could not write ", qPrintable(path));
        delete root;
        return saved;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: zk_rush_shots OUT_DIR [WIDTHxHEIGHT]\n", stderr);
        return 2;
    }
    Shots shots;
    shots.out = QDir(args.at(1));
    if (!shots.out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(shots.out.path()));
        return 1;
    }
    shots.size = QSize(1080, 1920);
    if (args.size() > 2) {
        const QStringList parts = args.at(2).split('x');
        if (parts.size() == 2)
            shots.size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    shots.suffix = QStringLiteral("_%1x%2.png").arg(shots.size.width()).arg(shots.size.height());
    zk::use_app_font();

    QTemporaryDir data;
    zk::AppOptions options;
    options.data_dir = data.path();
    zk::CompositionRoot services(options);
    // Three stars on every level, so every level is open.
    services.save_manager().set_value(QStringLiteral("number_rush_stars"), QString(20, QChar('3')));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    shots.services = &services;
    shots.engine = &engine;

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

// Renders the play screen of a Reaction Test round in each of its states into PNGs: the wait, a
// fake flash (on levels that have them), the go signal (panel or spot), a false start, the state
// between two reactions (or the end, on a one-reaction level) and the pause.
//   zk_reaction_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]
#include "app/app_font.h"
#include "app/composition_root.h"
#include "games/reaction_test/reaction_test_board.h"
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

using State = zk::ReactionRound::State;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: zk_reaction_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]\n", stderr);
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(out.path()));
        return 1;
    }
    const int level = args.size() > 2 ? args.at(2).toInt() : 8;
    QSize size(1080, 1920);
    if (args.size() > 3) {
        const QStringList parts = args.at(3).split('x');
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    zk::use_app_font();

    QTemporaryDir data;
    zk::AppOptions options;
    options.data_dir = data.path();
    zk::CompositionRoot services(options);
    services.save_manager().set_value(QStringLiteral("reaction_test_stars"), QString(20, QChar('3')));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(size);
    zk::MainScreen *root = zk::MainScreen::create(engine, window, services.screen_services(), services.device());
    if (!root)
        return 1;
    window.show();

    // The root's fade-in runs on the real clock.
    auto settle = [&](int ms) {
        QEventLoop wait;
        QTimer::singleShot(ms, &wait, &QEventLoop::quit);
        wait.exec();
    };
    for (int i = 0; i < 300 && !root->is_settled(); ++i)
        settle(10);

    qint64 now = 1'000'000;
    services.app_state().play(QStringLiteral("reaction_test"), level);
    auto *play = qobject_cast<zk::PlayScreen *>(root->current());
    auto *board = play ? qobject_cast<zk::ReactionTestBoard *>(play->get_game()) : nullptr;
    if (!board) {
        std::fputs("the play screen did not open\n", stderr);
        return 1;
    }
    for (int i = 0; i < 300 && !root->is_settled(); ++i)
        settle(10);
    // The tool steps the frames itself; the screen's own frame clock stays still.
    if (QObject *clock = play->findChild<QObject *>(QStringLiteral("Frames")))
        clock->setProperty("paused", true);
    play->set_time_source([&] { return now; });
    board->start();
    const zk::ReactionRound &round = board->round();
    auto frame = [&] {
        now += 16'667;
        play->process(1.0 / 60);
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
        settle(30);
        const QString path = out.filePath(QString::fromLatin1(name) + suffix);
        if (!window.grabWindow().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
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

// Renders the play screen of a Fast Tap round at its four moments (count-in, a running round,
// the pause overlay, the end message) into PNGs, stepping the round clock and the frames itself.
//   zk_play_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]
#include "app/app_font.h"
#include "app/composition_root.h"
#include "games/fast_tap/fast_tap_board.h"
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

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: zk_play_shots OUT_DIR [LEVEL] [WIDTHxHEIGHT]\n", stderr);
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(out.path()));
        return 1;
    }
    const int level = args.size() > 2 ? args.at(2).toInt() : 10;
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
    // Every level below the one shown holds three stars, so the level gate lets even an expert
    // level through.
    services.save_manager().set_value(QStringLiteral("fast_tap_stars"),
                                      QString(qMax(0, level - 1), QChar('3')).leftJustified(20, QChar('0')));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(size);
    zk::MainScreen *root = zk::MainScreen::create(engine, window, services.screen_services(), services.device());
    if (!root)
        return 1;
    window.show();

    qint64 now = 1'000'000;
    services.app_state().play(QStringLiteral("fast_tap"), level);
    auto *play = qobject_cast<zk::PlayScreen *>(root->current());
    auto *board = play ? qobject_cast<zk::FastTapBoard *>(play->get_game()) : nullptr;
    if (!board) {
        std::fputs("the play screen did not open\n", stderr);
        return 1;
    }
    // The tool steps the frames itself; the screen's own frame clock stays still.
    if (QObject *clock = play->findChild<QObject *>(QStringLiteral("Frames")))
        clock->setProperty("paused", true);
    play->set_time_source([&] { return now; });
    auto frames = [&](double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            now += 16'667;
            play->process(1.0 / 60);
        }
    };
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
        const QString path = out.filePath(QString::fromLatin1(name) + suffix);
        if (!window.grabWindow().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    };

    // The root's fade-in runs on the real clock.
    for (int i = 0; i < 300 && !root->is_settled(); ++i) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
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

// Starts the game as its main does, or with --bare a bare Qt Quick window with one text,
// and exits as soon as the window has presented its first frame, printing on stdout the
// monotonic clock's nanoseconds at that moment. Options after --bare or for the game are the
// game's own (--open, --game, --level, --data-dir, --size).
#include "app/app_options.h"
#include "app/run_game.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

namespace {

// Runs on whichever thread presents the frame; nothing after it matters to the measurement.
void presented()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}

// A QQmlApplicationEngine showing a window with one line of text, as a minimal Qt Quick app is.
int bare_window(QGuiApplication &app)
{
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 540; height: 960; visible: true; color: \"black\"\n"
                    "    Text { anchors.centerIn: parent; color: \"white\"; text: \"ZORP KIX!\" } }");
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, &presented, Qt::DirectConnection);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        if (i != 1 || !bare)
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    QGuiApplication app(argc, argv);
    if (bare)
        return bare_window(app);

    // From here on as the game's main.
    const zk::AppOptions options = zk::AppOptions::parse(arguments);
    if (!options.error.isEmpty())
        return 2;
    return zk::run_game(options, [](QQuickWindow &window) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, &presented, Qt::DirectConnection);
    });
}

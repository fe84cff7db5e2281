// Starts the game as its main does, or with --bare a bare Qt Quick window with one text, and
// exits as soon as a presented frame shows the requested screen (its opacity above 0, not only
// the backdrop behind a screen that has yet to fade in). It prints on stdout the monotonic
// clock's nanoseconds at the first presented frame, at that one, and at the start of the first
// frame's and that frame's synchronisation (where building ends and drawing begins). Options
// after --bare are --size WxH; for the game, the game's own (--open, --game, --level,
// --data-dir, --size).
#include "app/app_modules.h"
#include "app/app_options.h"
#include "app/run_game.h"
#include "screens/main/main_screen.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

qint64 monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Whether the frame being synchronised shows the screen; read when that frame is presented. The
// render loop synchronises, renders and presents one frame before it synchronises the next.
std::atomic<bool> frame_shows_screen{false};
std::atomic<qint64> first_frame_ns{0};
std::atomic<qint64> first_sync_ns{0};
std::atomic<qint64> sync_ns{0};

// Runs on whichever thread presents the frame; nothing after the visible one matters.
void presented()
{
    const qint64 now = monotonic_ns();
    qint64 none = 0;
    first_frame_ns.compare_exchange_strong(none, now);
    if (!frame_shows_screen.load())
        return;
    std::printf("%lld %lld %lld %lld\n", (long long)first_frame_ns.load(), (long long)now,
                (long long)first_sync_ns.load(), (long long)sync_ns.load());
    std::fflush(stdout);
    _exit(0);
}

// At the start of every frame's synchronisation, on the thread that renders.
void note_sync()
{
    const qint64 now = monotonic_ns();
    qint64 none = 0;
    first_sync_ns.compare_exchange_strong(none, now);
    sync_ns.store(now);
}

// Called while the GUI thread waits for the frame's synchronisation, so the items hold still.
void note_whether_screen_shows(QQuickWindow &window)
{
    note_sync();
    const auto *root = window.contentItem()->findChild<zk::MainScreen *>();
    const QQuickItem *screen = root ? root->current() : nullptr;
    bool shows = screen && screen->isVisible();
    for (const QQuickItem *item = screen; shows && item; item = item->parentItem())
        shows = item->opacity() > 0;
    frame_shows_screen.store(shows);
}

QSize size_from(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        int w = 0;
        int h = 0;
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2)
            return {w, h};
    }
    return {540, 960};
}

// A QQmlApplicationEngine showing a window with one line of text, as a minimal Qt Quick app is.
int bare_window(QGuiApplication &app, QSize size)
{
    QQmlApplicationEngine engine;
    engine.loadData(QStringLiteral("import QtQuick\n"
                                   "Window { width: %1; height: %2; visible: true; color: \"black\"\n"
                                   "    Text { anchors.centerIn: parent; color: \"white\"; text: \"ZORP KIX!\" } }")
                        .arg(size.width())
                        .arg(size.height())
                        .toUtf8());
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    frame_shows_screen.store(true);
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, &note_sync, Qt::DirectConnection);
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
    const QSize size = size_from(argc, argv);
    QGuiApplication app(argc, argv);
    if (bare)
        return bare_window(app, size);

    // From here on as the game's main.
    const zk::AppOptions options = zk::AppOptions::parse(arguments);
    if (!options.error.isEmpty())
        return 2;
    return zk::run_game(options, [](QQuickWindow &window) {
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [&window] { note_whether_screen_shows(window); },
            Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, &presented, Qt::DirectConnection);
    });
}

#pragma once

// What the picture tools share: their arguments, the app over a fresh data folder, waits on the
// real clock, writing a picture, and a round stepped by hand.

#include "app/app_font.h"
#include "app/app_options.h"
#include "app/composition_root.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

// OUT_DIR, then LEVEL when the tool takes one, then WIDTHxHEIGHT.
struct ShotArgs
{
    QDir out;
    int level = 0;
    QSize size{1080, 1920};

    // Reads `args` (the application's arguments) and makes the output folder; answers 0, or the
    // exit code after printing what is wrong. A negative `default_level` means the tool takes no level.
    int parse(const QStringList &args, const char *usage, int default_level = -1)
    {
        if (args.size() < 2) {
            std::fprintf(stderr, "usage: %s\n", usage);
            return 2;
        }
        out = QDir(args.at(1));
        if (!out.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "could not make %s\n", qPrintable(out.path()));
            return 1;
        }
        qsizetype next = 2;
        if (default_level >= 0) {
            level = args.size() > next ? args.at(next).toInt() : default_level;
            ++next;
        }
        if (args.size() > next) {
            const QStringList parts = args.at(next).split('x');
            if (parts.size() == 2)
                size = QSize(parts[0].toInt(), parts[1].toInt());
        }
        return 0;
    }
};

// The whole app as main builds it, with its font, over a fresh data folder, for a tool to show in
// its own windows.
struct ShotApp
{
    explicit ShotApp(bool simulate_services = false)
    {
        zk::use_app_font();
        options.data_dir = data.path();
        options.simulate_services = simulate_services;
        services = std::make_unique<zk::CompositionRoot>(options);
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    // The root in `window` at `size`, shown; null when it could not be built.
    zk::MainScreen *show_root(QQuickWindow &window, QSize size)
    {
        window.resize(size);
        zk::ScreenServices screen_services = services->screen_services();
        // A fixed seed: the same round, and so the same picture, at every run.
        screen_services.round_seed = [] { return quint64(20270101); };
        zk::MainScreen *root = zk::MainScreen::create(engine, window, screen_services, services->device());
        // The virtual display's pointer rests in its middle, over the window, where it hovered a
        // control in some runs and not in others: it waits in the display's far corner instead.
        if (QScreen *screen = window.screen())
            QCursor::setPos(screen, screen->geometry().bottomRight());
        if (root)
            window.show();
        return root;
    }

    // Asks for a round of `game` at `level` and answers its board; null, said on stderr, when the
    // play screen did not open with a board of that kind.
    template<typename Board>
    Board *play(const zk::MainScreen &root, const QString &game, int level, zk::PlayScreen *&screen)
    {
        services->app_state().play(game, level);
        screen = qobject_cast<zk::PlayScreen *>(root.current());
        auto *board = screen ? qobject_cast<Board *>(screen->get_game()) : nullptr;
        if (!board)
            std::fputs("the play screen did not open\n", stderr);
        return board;
    }

    // Three stars on the first `levels` levels of `game`, so the level gate opens the one after.
    void give_stars(const QString &game, int levels)
    {
        const QString stars = QString(qMax(0, levels), QChar('3')).leftJustified(20, QChar('0'));
        services->save_manager().set_value(game + QStringLiteral("_stars"), stars);
    }

    QTemporaryDir data;
    zk::AppOptions options;
    std::unique_ptr<zk::CompositionRoot> services;
    QQmlEngine engine;
};

// Lets the event loop run for `ms` of real time.
inline void wait_ms(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// The root's fade-in runs on the real clock; waits up to 3 s for it.
inline void wait_settled(const zk::MainScreen &root)
{
    for (int i = 0; i < 300 && !root.is_settled(); ++i)
        wait_ms(10);
}

// Writes a picture (a window's grabWindow(), a card) as PNG, naming the file on stdout, or the
// failure on stderr.
inline bool save_shot(const QImage &picture, const QString &path)
{
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A play screen whose round runs on `now`, moved by whole 60 Hz frames; the screen's own frame
// clock stands still.
struct SteppedRound
{
    explicit SteppedRound(zk::PlayScreen &screen) : play(screen)
    {
        if (QObject *clock = play.findChild<QObject *>(QStringLiteral("Frames")))
            clock->setProperty("paused", true);
        play.set_time_source([this] { return now; });
    }

    SteppedRound(const SteppedRound &) = delete;
    SteppedRound &operator=(const SteppedRound &) = delete;

    void frame()
    {
        now += 16'667;
        play.process(1.0 / 60);
    }
    void frames(double seconds)
    {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i)
            frame();
    }

    zk::PlayScreen &play;
    qint64 now = 1'000'000;
};

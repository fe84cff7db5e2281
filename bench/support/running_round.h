#pragma once

// A round playing in the whole app at 1080 x 1920 with its play screen's own frames stopped and
// its clock on `now`, so the bench moves it one 120 Hz frame at a time.
#include "app_window.h"

#include "screens/play/play_screen.h"
#include "services/app_state.h"

namespace zk::bench {

struct RunningRound : AppWindow
{
    static constexpr qint64 FRAME_USEC = 8'333;
    static constexpr double FRAME_SECONDS = 0.008333;

    RunningRound() : AppWindow(QSize(1080, 1920)) {}

    // Asks for `game` on `level` and takes over its play screen; false without one. Call show() first.
    bool open(const QString &game, int level)
    {
        services->app_state().play(game, level);
        play = qobject_cast<PlayScreen *>(root->current());
        // Presses count only once the screen has faded in, and the fade runs on real time.
        if (!play || !QTest::qWaitFor([this] { return root->is_settled(); }, 5000))
            return false;
        if (QObject *frames = play->findChild<QObject *>(QStringLiteral("Frames")))
            frames->setProperty("paused", true);
        play->set_time_source([this] { return now; });
        return true;
    }

    void run_count_in()
    {
        for (int i = 0; i < 1000 && play->state() != PlayScreen::RUNNING; ++i)
            step();
    }

    void step()
    {
        now += FRAME_USEC;
        play->process(FRAME_SECONDS);
    }

    PlayScreen *play = nullptr;
    qint64 now = 1'000'000;
};

} // namespace zk::bench

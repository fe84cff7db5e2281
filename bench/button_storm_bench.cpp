// A storm of queued button presses: Pause then Restart on the play screen, again and again, all
// posted before the first is handled, as a stuck finger or a synthetic clicker leaves them. Each
// pair rebuilds the screen and its board, so the cost per pair must not grow with the queue: the
// cost per pair of 300, 1,000 and 3,000 queued pairs against that of 100 in the same turn (goal:
// within 15 %).
#include "screens/play/play_screen.h"
#include "services/app_state.h"

#include "support/app_window.h"
#include "support/gui_benchmarks.h"
#include "support/spread.h"

#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQuickItem>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zk;
using Clock = std::chrono::steady_clock;

namespace {

// The whole app in a phone-shaped window on a classic Fast Tap round.
struct App : bench::AppWindow
{
    App() : AppWindow(QSize(540, 960))
    {
        show();
        services->app_state().play(QStringLiteral("fast_tap"), 0);
    }

    QQuickItem *named(const char *name) const
    {
        QQuickItem *screen = root ? root->current() : nullptr;
        return screen ? screen->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }

    // A press counts only once its screen has faded in, so each press waits out the fade, as a
    // finger that taps on every screen as soon as it takes presses: here the fade ends at once.
    void end_fade() const
    {
        QQuickItem *screen = root ? root->current() : nullptr;
        if (auto *fade = screen ? screen->findChild<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
            fade->setCurrentTime(fade->duration());
    }

    static QPointF centre(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    void post_click(const QPointF &at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            auto *event = new QMouseEvent(type, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            // Each press a few milliseconds after the one before, as a quick finger makes them.
            _stamp += 20;
            event->setTimestamp(_stamp);
            QCoreApplication::postEvent(&window, event);
        }
    }

    quint64 _stamp = 1000;
};

constexpr int STORMS[] = {100, 300, 1000, 3000};
// The cost per pair of each storm, a value per turn: every turn runs all four, so a busy spell of
// the machine slows a storm and its floor alike.
std::map<int, std::vector<double>> g_ms_per_pair;

void BM_QueuedPauseRestartPairs(benchmark::State &state)
{
    App app;
    auto *play = qobject_cast<PlayScreen *>(app.root->current());
    QQuickItem *pause = app.named("PauseButton");
    if (!play || !pause) {
        state.SkipWithError("no play screen");
        return;
    }
    const QPointF pause_at = App::centre(pause);
    play->pause();
    QQuickItem *restart = app.named("RestartButton");
    if (!restart) {
        state.SkipWithError("no restart button");
        return;
    }
    const QPointF restart_at = App::centre(restart);
    app.services->app_state().play(QStringLiteral("fast_tap"), 0);
    app.end_fade();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    int rebuilt = 0;
    QObject::connect(&app.services->app_state(), &AppState::screen_requested, &app.window, [&] {
        ++rebuilt;
        app.end_fade();
    });
    for (auto _ : state) {
        double turn_s = 0;
        for (const int pairs : STORMS) {
            rebuilt = 0;
            for (int i = 0; i < pairs; ++i) {
                app.post_click(pause_at);
                app.post_click(restart_at);
            }
            const auto begin = Clock::now();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            // Nearly every pair must rebuild the screen, or the storm measured nothing.
            if (rebuilt < pairs * 9 / 10) {
                state.SkipWithError(("only " + std::to_string(rebuilt) + " restarts").c_str());
                return;
            }
            g_ms_per_pair[pairs].push_back(seconds * 1e3 / pairs);
            turn_s += seconds;
        }
        state.SetIterationTime(turn_s);
    }
}
BENCHMARK(BM_QueuedPauseRestartPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char **argv)
{
    bench::run_gui_benchmarks(argc, argv);
    const std::vector<double> &floor = g_ms_per_pair[STORMS[0]];
    if (floor.empty())
        return 0;
    std::printf("\ncost per queued pause and restart pair, %zu turns\n", floor.size());
    bench::print_figure_header("the storm of 100 pairs, same turn");
    for (const int pairs : STORMS) {
        const std::string name = std::to_string(pairs) + " pairs, ms per pair";
        const std::vector<double> &values = g_ms_per_pair[pairs];
        bench::print_figure(name.c_str(), bench::spread_of(values), "ms",
                            bench::spread_of(bench::paired_ratios(values, floor)), 1.15);
    }
    return 0;
}

// A storm of queued button presses: Pause then Restart on the play screen, again and again, all
// posted before the first is handled, as a stuck finger or a synthetic clicker leaves them. Each
// pair rebuilds the screen and its board, so the cost per pair must not grow with the queue:
// 1,000 pairs should take about ten times as long as 100 (goal: at most 12 times).
#include "screens/play/play_screen.h"
#include "services/app_state.h"

#include "support/app_window.h"
#include "support/gui_benchmarks.h"
#include "support/times_reporter.h"

#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <QQuickItem>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const int pairs = int(state.range(0));
    int rebuilt = 0;
    QObject::connect(&app.services->app_state(), &AppState::screen_requested, &app.window, [&] { ++rebuilt; });
    for (auto _ : state) {
        rebuilt = 0;
        for (int i = 0; i < pairs; ++i) {
            app.post_click(pause_at);
            app.post_click(restart_at);
        }
        const auto begin = Clock::now();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        // Nearly every pair must rebuild the screen, or the storm measured nothing.
        if (rebuilt < pairs * 9 / 10) {
            state.SkipWithError(("only " + std::to_string(rebuilt) + " restarts").c_str());
            break;
        }
    }
    state.counters["restarts"] = double(rebuilt);
    state.counters["s_per_pair"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsIterationInvariantRate
                                                                         | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QueuedPauseRestartPairs)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    bench::TimesReporter reporter;
    bench::run_gui_benchmarks(argc, argv, &reporter);
    const auto small = reporter.ns.find("BM_QueuedPauseRestartPairs/100/iterations:3/manual_time");
    const auto large = reporter.ns.find("BM_QueuedPauseRestartPairs/1000/iterations:3/manual_time");
    if (small != reporter.ns.end() && large != reporter.ns.end() && small->second > 0)
        std::printf("\n1000 pairs / 100 pairs: %.1fx (linear: 10x, goal: at most 12x)\n", large->second / small->second);
    return 0;
}

// A storm of queued button presses: Pause then Restart on the play screen, again and again, all
// posted before the first is handled, as a stuck finger or a synthetic clicker leaves them. Each
// pair rebuilds the screen and its board, so the cost per pair must not grow with the queue:
// 1,000 pairs should take about ten times as long as 100 (goal: at most 12 times).
#include "app/composition_root.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "services/app_state.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using namespace zk;
using Clock = std::chrono::steady_clock;

namespace {

// The whole app in a phone-shaped window on a classic Fast Tap round.
struct App
{
    App()
    {
        options.data_dir = dir.path();
        services = std::make_unique<CompositionRoot>(options);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(540, 960);
        root = MainScreen::create(engine, window, services->screen_services(), services->device());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        services->app_state().play(QStringLiteral("fast_tap"), 0);
    }

    ~App() { delete root; }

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
    QTemporaryDir dir;
    AppOptions options;
    std::unique_ptr<CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    MainScreen *root = nullptr;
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

// Keeps each run's time per iteration in nanoseconds.
class Reporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ns;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            ns[run.benchmark_name()] = run.GetAdjustedRealTime() * 1e6;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto small = reporter.ns.find("BM_QueuedPauseRestartPairs/100/iterations:3/manual_time");
    const auto large = reporter.ns.find("BM_QueuedPauseRestartPairs/1000/iterations:3/manual_time");
    if (small != reporter.ns.end() && large != reporter.ns.end() && small->second > 0)
        std::printf("\n1000 pairs / 100 pairs: %.1fx (linear: 10x, goal: at most 12x)\n", large->second / small->second);
    return 0;
}

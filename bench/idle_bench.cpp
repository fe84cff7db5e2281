// Processor time of the whole process (every thread) over 5 s of an idle window, with an audio
// device open (run with ALSOFT_DRIVERS=null or wave where there is no sound card): the game's
// start screen and a paused Fast Tap round, against a bare Qt Quick window with the same device
// open, in the same run. A device kept awake (it never rests) shows what resting saves.
#include "core/scheduler.h"
#include "screens/play/play_screen.h"
#include "services/openal_output.h"

#include "support/app_window.h"
#include "support/gui_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace zk;

namespace {

constexpr int IDLE_MS = 5000;
// Long enough for the fade-in to end and the mixer to rest after the last sound.
constexpr int SETTLE_MS = OpenAlOutput::REST_AFTER_MS + 1500;

std::map<std::string, double> percent_of_core;

double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for IDLE_MS, as the app's own loop runs, and reports the share of one core
// the process used. Not QTest::qWait: it wakes every 10 ms to poll, which alone costs about half
// a percent of a core and hid what the app itself spends.
void measure_idle(benchmark::State &state, const char *name)
{
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(IDLE_MS, &loop, &QEventLoop::quit);
        const double before = cpu_seconds();
        loop.exec();
        const double used = cpu_seconds() - before;
        state.SetIterationTime(IDLE_MS / 1e3);
        state.counters["cpu_%_of_core"] = used / (IDLE_MS / 1e3) * 100.0;
        percent_of_core[name] = used / (IDLE_MS / 1e3) * 100.0;
    }
}

void bare_window(benchmark::State &state, bool device_awake, const char *name)
{
    // A device that is never told to rest mixes silence for as long as it is open.
    std::unique_ptr<OpenAlOutput> awake;
    if (device_awake) {
        awake = std::make_unique<OpenAlOutput>();
        if (!awake->is_open()) {
            state.SkipWithError("no audio device");
            return;
        }
    }
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"black\" }", QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    item->setParentItem(window.contentItem());
    window.resize(1080, 1920);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    QTest::qWait(SETTLE_MS);
    measure_idle(state, name);
}

void game(benchmark::State &state, bool paused_round, const char *name)
{
    bench::AppWindow app(QSize(1080, 1920));
    if (!app.show()) {
        state.SkipWithError("no root screen");
        return;
    }
    if (paused_round) {
        app.services->app_state().play(QStringLiteral("fast_tap"), 0);
        auto *play = qobject_cast<PlayScreen *>(app.root->current());
        if (!play) {
            state.SkipWithError("no play screen");
            return;
        }
        // Through the count-in, so the round is running, then paused as the pause button does.
        if (!QTest::qWaitFor([play] { return play->state() == PlayScreen::RUNNING; }, 10000)) {
            state.SkipWithError("the round never started");
            return;
        }
        play->pause();
    }
    QTest::qWait(SETTLE_MS);
    measure_idle(state, name);
}

void BM_IdleBareWindow(benchmark::State &state) { bare_window(state, false, "BM_IdleBareWindow"); }
void BM_IdleBareWindowDeviceAwake(benchmark::State &state) { bare_window(state, true, "BM_IdleBareWindowDeviceAwake"); }
void BM_IdleStartScreen(benchmark::State &state) { game(state, false, "BM_IdleStartScreen"); }
void BM_IdlePausedRound(benchmark::State &state) { game(state, true, "BM_IdlePausedRound"); }
BENCHMARK(BM_IdleBareWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleBareWindowDeviceAwake)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleStartScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePausedRound)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    bench::run_gui_benchmarks(argc, argv);
    const auto floor = percent_of_core.find("BM_IdleBareWindow");
    std::printf("\nidle processor time over %d s, %% of one core (goal <= 0.5 for the game's screens):\n", IDLE_MS / 1000);
    for (const auto &[name, percent] : percent_of_core) {
        std::printf("%-52s %6.2f %%", name.c_str(), percent);
        if (floor != percent_of_core.end())
            std::printf("   %+6.2f points over the bare window", percent - floor->second);
        std::printf("\n");
    }
    return 0;
}

// A Fast Tap round's frames at 1080 x 1920 as the app spends them: the round's time rules,
// drift and decoys, a tap on the target every tenth frame, the event loop, and the window's
// render of what changed (polish, the scene graph's sync with the repaints of changed discs and
// of labels whose text changed, rasterising). Mean, median, 99th and 99.9th percentile and worst
// frame, of the main thread's work and of the whole frame with the software renderer's
// rasterising (a phone's graphics processor's work); and the time from a touch event entering
// the window's input filter to the round's score changing.
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_sprite.h"
#include "games/fast_tap/tap_target.h"
#include "services/save_manager.h"

#include "support/gui_benchmarks.h"
#include "support/running_round.h"
#include "support/timing.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/qtestsupport_gui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zk;
using bench::Clock;
using bench::ns_since;
using bench::PressStamp;

namespace {

constexpr double FRAME_MS = 1000.0 / 120.0;

// A press or a release of one finger at `at` in `window`, handed to the window as the platform
// hands it over. QTest's touch sequence sleeps a millisecond before each event to part the
// timestamps, which would be counted as frame time here.
void touch(QQuickWindow &window, const QPointingDevice *device, QEventPoint::State state, QPoint at)
{
    const QEventPoint point(1, state, at, window.mapToGlobal(QPointF(at)));
    qt_handleTouchEventv2(&window, device, {point});
}

void tap(QQuickWindow &window, const QPointingDevice *device, QPoint at)
{
    touch(window, device, QEventPoint::State::Pressed, at);
    touch(window, device, QEventPoint::State::Released, at);
}

// A Fast Tap round of `level` in the whole app, past its count-in.
struct FastTapRound : bench::RunningRound
{
    explicit FastTapRound(int level)
    {
        // Three stars on every level below, so even an expert level is open.
        services->save_manager().set_value("fast_tap_stars", QString(level > 0 ? level - 1 : 0, '3').leftJustified(20, '0'));
        window.installEventFilter(&handled);
        show();
        if (!open(QStringLiteral("fast_tap"), level))
            return;
        board = qobject_cast<FastTapBoard *>(play->get_game());
        if (board)
            run_count_in();
    }

    // Runs after the root's input filter: the press has been handled by then.
    PressStamp handled;
    FastTapBoard *board = nullptr;
};

void set_frame_share(benchmark::State &state, double total_ns)
{
    const double mean_ms = total_ns / 1e6 / double(state.iterations());
    state.counters["ms_per_frame"] = mean_ms;
    state.counters["share_of_8.3ms_%"] = mean_ms / FRAME_MS * 100.0;
}

// Splits each rendered frame of `window` at the end of the scene graph's sync: before it the
// main thread's polish and sync (where painted items paint and text is laid out), after it the
// software renderer's rasterising and the copy into the backing store, work that a phone's
// graphics processor does.
struct RenderSplit
{
    explicit RenderSplit(QQuickWindow &window)
    {
        const auto direct = Qt::DirectConnection;
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window, [this] { synced = Clock::now(); }, direct);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            raster_ns += ns_since(synced);
            ++renders;
        }, direct);
    }

    Clock::time_point synced;
    double raster_ns = 0;
    qint64 renders = 0;
};

struct Percentiles
{
    double mean = 0, p50 = 0, p99 = 0, p999 = 0, max = 0;
};

Percentiles percentiles(std::vector<double> frames)
{
    Percentiles p;
    if (frames.empty())
        return p;
    double total = 0;
    for (double f : frames)
        total += f;
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double q) { return frames[std::min(frames.size() - 1, std::size_t(q * double(frames.size())))] / 1e6; };
    p.mean = total / double(frames.size()) / 1e6;
    p.p50 = at(0.50);
    p.p99 = at(0.99);
    p.p999 = at(0.999);
    p.max = frames.back() / 1e6;
    return p;
}

// One frame of a running round as the app spends it: the play screen's process with the board's
// (and every tenth frame a press and release on the lit disc), the event loop, and the window's render of what
// changed (polish, sync with the repaints of changed discs and labels, rasterising). The
// update timer is set to fire at once, so the render comes in the same frame.
void frame_work(benchmark::State &state, int level, const char *name)
{
    FastTapRound round(level);
    if (!round.board) {
        state.SkipWithError("no board");
        return;
    }
    TapTarget *target = round.board->target();
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    // Whatever the count-in left to render is drawn before the first frame.
    QCoreApplication::processEvents();
    RenderSplit split(round.window);
    std::vector<double> frames, main_thread;
    frames.reserve(1 << 20);
    main_thread.reserve(1 << 20);
    qint64 frame = 0;
    // The main thread's time by what the frame had to do, the slow kinds apart.
    enum Kind { PLAIN, TIME_LABEL, TAP, DISC, KINDS };
    static const char *const KIND_NAMES[KINDS] = {"plain", "time label", "tap and score", "disc repainted"};
    double kind_ns[KINDS] = {};
    double kind_raster_ns[KINDS] = {};
    qint64 kind_frames[KINDS] = {};
    QString time_shown = round.board->time_text();
    double radius_shown = target->lit_sprite()->painted_radius();
    for (auto _ : state) {
        const double raster_before = split.raster_ns;
        const auto begin = Clock::now();
        // Through the screen, as its frame animation calls it: the screen also fades out "GO!".
        round.step();
        if (++frame % 10 == 0) {
            // On the lit disc, so that every tap counts also where the two discs take turns.
            const QPointF lit = target->position() + target->centre(target->active());
            tap(round.window, touchscreen.get(), target->parentItem()->mapToScene(lit).toPoint());
        }
        QCoreApplication::processEvents();
        const double ns = ns_since(begin);
        if (frames.size() < frames.capacity()) {
            frames.push_back(ns);
            main_thread.push_back(ns - (split.raster_ns - raster_before));
        }
        const double radius = target->lit_sprite()->painted_radius();
        const bool time_changed = round.board->time_text() != time_shown;
        const Kind kind = radius != radius_shown ? DISC : frame % 10 == 0 ? TAP : time_changed ? TIME_LABEL : PLAIN;
        kind_ns[kind] += ns - (split.raster_ns - raster_before);
        kind_raster_ns[kind] += split.raster_ns - raster_before;
        ++kind_frames[kind];
        radius_shown = radius;
        time_shown = round.board->time_text();
        // Keep the round running: begin again shortly before its end.
        if (round.board->round().remaining_usec() < 200'000)
            round.board->start();
    }
    const Percentiles all = percentiles(std::move(frames));
    const Percentiles cpu = percentiles(std::move(main_thread));
    state.counters["mean_ms"] = cpu.mean;
    state.counters["p50_ms"] = cpu.p50;
    state.counters["p99_ms"] = cpu.p99;
    state.counters["p99.9_ms"] = cpu.p999;
    state.counters["max_ms"] = cpu.max;
    state.counters["raster_mean_ms"] = all.mean - cpu.mean;
    state.counters["with_raster_p99_ms"] = all.p99;
    state.counters["renders_per_frame"] = double(split.renders) / double(state.iterations());
    state.counters["share_of_8.3ms_%"] = cpu.mean / FRAME_MS * 100.0;
    const auto print = [&](const char *what, const Percentiles &p) {
        std::printf("%s, %s, %lld frames: mean %.3f ms (goal <= 0.5), p50 %.3f ms, p99 %.3f ms (goal <= 2), "
                    "p99.9 %.3f ms, max %.3f ms (goal <= 4)\n",
                    name, what, qint64(state.iterations()), p.mean, p.p50, p.p99, p.p999, p.max);
    };
    // The short runs that size the measured one are left unprinted.
    if (state.iterations() <= 1000)
        return;
    print("main thread", cpu);
    print("with software rasterising", all);
    for (int kind = 0; kind < KINDS; ++kind) {
        if (kind_frames[kind])
            std::printf("  %-15s %6lld frames, main thread mean %.3f ms, rasterising %.3f ms\n", KIND_NAMES[kind],
                        kind_frames[kind], kind_ns[kind] / double(kind_frames[kind]) / 1e6,
                        kind_raster_ns[kind] / double(kind_frames[kind]) / 1e6);
    }
}

// The whole field painted into an image of the board's size every frame: the cost a single
// painted field would carry, and the cost of drawing the picture anywhere else (an image).
void full_field(benchmark::State &state, int level)
{
    FastTapRound round(level);
    if (!round.board) {
        state.SkipWithError("no board");
        return;
    }
    TapTarget *target = round.board->target();
    QImage image(round.board->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    const QFont font = QGuiApplication::font();
    double total_ns = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        round.now += bench::RunningRound::FRAME_USEC;
        round.board->process(bench::RunningRound::FRAME_SECONDS);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(target->position());
        paint_tap_target(painter, target->picture(), font);
        painter.end();
        total_ns += ns_since(begin);
        benchmark::DoNotOptimize(image.constBits());
        if (round.board->round().remaining_usec() < 200'000)
            round.board->start();
    }
    set_frame_share(state, total_ns);
}

void BM_FrameClassic(benchmark::State &state) { frame_work(state, 0, "BM_FrameClassic"); }
void BM_FrameMovingWithDecoys(benchmark::State &state) { frame_work(state, 10, "BM_FrameMovingWithDecoys"); }
void BM_FrameShrinking(benchmark::State &state) { frame_work(state, 13, "BM_FrameShrinking"); }
void BM_FrameTwoTargetsDrifting(benchmark::State &state) { frame_work(state, 15, "BM_FrameTwoTargetsDrifting"); }
void BM_FullFieldImageMovingWithDecoys(benchmark::State &state) { full_field(state, 10); }
BENCHMARK(BM_FrameClassic)->Unit(benchmark::kMicrosecond)->MinTime(4.0);
BENCHMARK(BM_FrameMovingWithDecoys)->Unit(benchmark::kMicrosecond)->MinTime(4.0);
BENCHMARK(BM_FrameShrinking)->Unit(benchmark::kMicrosecond)->MinTime(4.0);
BENCHMARK(BM_FrameTwoTargetsDrifting)->Unit(benchmark::kMicrosecond)->MinTime(4.0);
BENCHMARK(BM_FullFieldImageMovingWithDecoys)->Unit(benchmark::kMicrosecond);

// From a touch press entering the window's input filter to the score changing (the board's
// tap_counted signal), or to the filter's return, with the press's sound and labels done.
void touch_to(benchmark::State &state, bool whole_press)
{
    FastTapRound round(0);
    if (!round.board) {
        state.SkipWithError("no board");
        return;
    }
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    PressStamp stamp;
    round.window.installEventFilter(&stamp);
    const TapTarget *target = round.board->target();
    const QPoint at = target->parentItem()->mapToScene(target->position() + target->centre(0)).toPoint();
    Clock::time_point changed;
    QObject::connect(round.board, &FastTapBoard::tap_counted, round.board, [&] { changed = Clock::now(); });
    int score = round.board->round().score();
    for (auto _ : state) {
        touch(round.window, touchscreen.get(), QEventPoint::State::Pressed, at);
        if (whole_press)
            changed = round.handled.at;
        if (round.board->round().score() != score + 1) {
            state.SkipWithError("the press did not count");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(changed - stamp.at).count());
        score = round.board->round().score();
        touch(round.window, touchscreen.get(), QEventPoint::State::Released, at);
    }
}
void BM_TouchToScore(benchmark::State &state) { touch_to(state, false); }
void BM_TouchToEndOfPress(benchmark::State &state) { touch_to(state, true); }
BENCHMARK(BM_TouchToScore)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchToEndOfPress)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // A requested update is rendered at the next pass of the event loop, not 5 ms later.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    bench::run_gui_benchmarks(argc, argv);
    return 0;
}

// From a press to the presented frame that first shows its effect: Fast Tap's score, a Number
// Rush tile's pop, the Reaction Test result. The whole app in a real window drawing its own
// frames (run it under `xvfb-run -a` with QT_QPA_PLATFORM=xcb for OpenGL); each press enters
// where the platform hands events to Qt, stamped with the moment it is made, at a random point of
// the frame. Prints the frames of lag (1: the first frame synchronised after the press was
// delivered) and the ms from the press to that frame's presentation, against the floor of one
// frame interval measured in the same run (goal: p99 at most one interval + 2 ms), beside a bare
// Qt Quick window of the same size whose press changes one text, and where each press's time goes.
//
//   bench_press_lag [--presses=200] [--size=WxH]
#include "../tests/support/reaction_timing_rig.h"
#include "support/app_window.h"
#include "support/frame_watch.h"
#include "support/spread.h"

#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_target.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/number_tile.h"
#include "games/number_rush/tile_grid.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

using namespace zk;
using Clock = std::chrono::steady_clock;
using bench::FrameWatch;

namespace {

int g_presses = 200;
QSize g_size{1080, 1920};

double ms_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Stamps every frame's steps on the render thread, so a press's lag splits into the wait for the
// frame that shows it and that frame's own sync, render and presentation.
class FrameSteps
{
public:
    explicit FrameSteps(QQuickWindow &window)
        : _window(window)
    {
        const auto stamp = [this](int step) {
            const Clock::time_point now = Clock::now();
            std::lock_guard lock(_mutex);
            if (step == 0)
                _frames.push_back({});
            if (!_frames.empty())
                _frames.back()[std::size_t(step)] = now;
        };
        const auto on = [&window](auto signal, auto slot) {
            QObject::connect(&window, signal, &window, slot, Qt::DirectConnection);
        };
        on(&QQuickWindow::beforeSynchronizing, [stamp] { stamp(0); });
        on(&QQuickWindow::afterSynchronizing, [stamp] { stamp(1); });
        on(&QQuickWindow::afterRendering, [stamp] { stamp(2); });
        on(&QQuickWindow::frameSwapped, [stamp] { stamp(3); });
    }
    int frames() const
    {
        std::lock_guard lock(_mutex);
        return int(_frames.size());
    }
    std::array<Clock::time_point, 4> frame(int index) const
    {
        std::lock_guard lock(_mutex);
        return _frames.at(std::size_t(index));
    }

    // Runs the event loop, as the app's own does, until a presented frame finds `done` true.
    bool run_until(const std::function<bool()> &done, int timeout_ms)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
        QObject::connect(
            &_window, &QQuickWindow::frameSwapped, &loop,
            [&] {
                if (done())
                    loop.quit();
            },
            Qt::QueuedConnection);
        loop.exec();
        return done();
    }

    // The sync, render and presentation of every frame presented so far.
    void add_all(std::vector<double> &sync, std::vector<double> &render, std::vector<double> &swap) const
    {
        std::lock_guard lock(_mutex);
        for (const auto &f : _frames) {
            if (f[3] == Clock::time_point{})
                continue;
            sync.push_back(ms_between(f[0], f[1]));
            render.push_back(ms_between(f[1], f[2]));
            swap.push_back(ms_between(f[2], f[3]));
        }
    }

private:
    QQuickWindow &_window;
    mutable std::mutex _mutex;
    std::vector<std::array<Clock::time_point, 4>> _frames;
};

struct Lags
{
    std::vector<double> ms;
    // Of each press: its handling on the GUI thread, the wait from there to the sync of the frame
    // that shows it, and that frame's sync, render and presentation.
    std::vector<double> handle, wait, sync, render, swap;
    // The same steps of every frame of the run.
    std::vector<double> all_sync, all_render, all_swap;
    std::vector<double> frames;
    double interval_ms = 0;
    QString graphics;

    void end_run(const FrameWatch &watch, const FrameSteps &steps, const QQuickWindow &window)
    {
        interval_ms = watch.median_interval_ms();
        steps.add_all(all_sync, all_render, all_swap);
        graphics = graphics_api_of(window);
    }
};
std::map<std::string, Lags> g_lags;

// The whole app in a window that draws and runs its frames by itself, as the game does.
struct App : bench::AppWindow
{
    App() : AppWindow(g_size)
    {
        services->save_manager().set_value("number_rush_stars", QString(20, '3'));
        show();
    }

    // A fresh round of `game`, past its count-in; null when there is none.
    PlayScreen *open(const QString &game)
    {
        services->app_state().play(game, 0);
        auto *play = qobject_cast<PlayScreen *>(root->current());
        if (!play || !QTest::qWaitFor([play] { return play->state() == PlayScreen::RUNNING; }, 10000))
            return nullptr;
        return play;
    }
};

// A mouse press and release through the platform's way into Qt, stamped with the moment they are
// made; answers that moment.
Clock::time_point click(QQuickWindow &window, QPointF at)
{
    const Clock::time_point now = Clock::now();
    const auto stamp = ulong(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
    qt_handleMouseEvent(&window, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, int(stamp));
    qt_handleMouseEvent(&window, at, window.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, int(stamp));
    return now;
}

// A random wait, so presses land anywhere between two frames. The event loop runs as the app's
// does: a QTest wait sleeps in 10 ms steps, and a frame cannot be synchronised while it sleeps.
void wait_a_while()
{
    QEventLoop loop;
    const int ms = int(QRandomGenerator::global()->bounded(3, 40));
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// One press measured: `counted` says the model took it, `shows` is checked at each frame.
bool measure(benchmark::State &state, FrameWatch &watch, FrameSteps &steps,
             const std::function<Clock::time_point()> &press, const std::function<bool()> &counted,
             std::function<bool()> shows, Lags &lags)
{
    const int armed = steps.frames();
    watch.arm(std::move(shows));
    const Clock::time_point pressed = press();
    const Clock::time_point handled = Clock::now();
    if (!counted()) {
        watch.disarm();
        return false;
    }
    if (!steps.run_until([&] { return watch.shown_frames() >= 0; }, 2000)) {
        state.SkipWithError("no frame showed the press");
        return false;
    }
    lags.ms.push_back(std::chrono::duration<double, std::milli>(watch.shown_at() - pressed).count());
    lags.frames.push_back(watch.shown_frames());
    // The frame's stamps were all taken before the one that found it shown.
    const auto f = steps.frame(armed + watch.shown_frames() - 1);
    lags.handle.push_back(ms_between(pressed, handled));
    lags.wait.push_back(ms_between(handled, f[0]));
    lags.sync.push_back(ms_between(f[0], f[1]));
    lags.render.push_back(ms_between(f[1], f[2]));
    lags.swap.push_back(ms_between(f[2], f[3]));
    return true;
}

void BM_FastTapScore(benchmark::State &state)
{
    App app;
    FrameWatch watch(app.window);
    FrameSteps steps(app.window);
    Lags &lags = g_lags["Fast Tap: score"];
    for (auto _ : state) {
        PlayScreen *play = nullptr;
        while (int(lags.ms.size()) < g_presses) {
            if (!play || play->state() != PlayScreen::RUNNING) {
                play = app.open(QStringLiteral("fast_tap"));
                if (!play) {
                    state.SkipWithError("no Fast Tap round");
                    return;
                }
            }
            auto *board = qobject_cast<FastTapBoard *>(play->get_game());
            const auto *label = play->findChild<QQuickItem *>(QStringLiteral("ScoreValue"));
            if (!board || !label) {
                state.SkipWithError("no Fast Tap board");
                return;
            }
            wait_a_while();
            if (play->state() != PlayScreen::RUNNING || board->round().remaining_usec() < 300'000)
                continue;
            const TapTarget *target = board->target();
            const QPointF at = target->parentItem()->mapToScene(target->position() + target->centre(0));
            const int score = board->round().score();
            const QString shown = label->property("text").toString();
            measure(
                state, watch, steps, [&] { return click(app.window, at); }, [&] { return board->round().score() == score + 1; },
                    [label, shown] { return label->property("text").toString() != shown; }, lags);
        }
    }
    lags.end_run(watch, steps, app.window);
}
BENCHMARK(BM_FastTapScore)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NumberRushPop(benchmark::State &state)
{
    App app;
    FrameWatch watch(app.window);
    FrameSteps steps(app.window);
    Lags &lags = g_lags["Number Rush: tile pop"];
    for (auto _ : state) {
        PlayScreen *play = nullptr;
        while (int(lags.ms.size()) < g_presses) {
            auto *board = play ? qobject_cast<NumberRushBoard *>(play->get_game()) : nullptr;
            if (!play || play->state() != PlayScreen::RUNNING || !board || board->round().remaining() <= 1) {
                play = app.open(QStringLiteral("number_rush"));
                board = play ? qobject_cast<NumberRushBoard *>(play->get_game()) : nullptr;
                if (!board) {
                    state.SkipWithError("no Number Rush round");
                    return;
                }
            }
            wait_a_while();
            if (play->state() != PlayScreen::RUNNING)
                continue;
            const int next = board->round().next_number();
            const NumberTile *tile = board->tile_for(next);
            const TileGrid *grid = board->grid();
            if (!tile || !grid)
                continue;
            const QPointF at = grid->mapToScene(grid->cell_rect(int(board->round().layout().indexOf(next))).center());
            measure(
                state, watch, steps, [&] { return click(app.window, at); }, [&] { return board->round().next_number() != next; },
                    [tile] { return tile->scale() > 1.0; }, lags);
        }
    }
    lags.end_run(watch, steps, app.window);
}
BENCHMARK(BM_NumberRushPop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReactionResult(benchmark::State &state)
{
    ReactionTimingRig rig(0, g_size);
    FrameWatch watch(rig.window);
    FrameSteps steps(rig.window);
    Lags &lags = g_lags["Reaction Test: result"];
    static QByteArray failure;
    for (auto _ : state) {
        while (int(lags.ms.size()) < g_presses) {
            const std::optional<qint64> go = rig.await_go();
            if (!go) {
                failure = rig.why.toUtf8();
                state.SkipWithError(failure.constData());
                return;
            }
            // A press this soon after the go is a false start: the rig's clock skips past that.
            rig.jump_to(*go + 200'000);
            wait_a_while();
            const auto *headline = rig.play->findChild<QQuickItem *>(QStringLiteral("Headline"));
            if (!headline || rig.board->round().state() != ReactionTimingRig::State::GREEN)
                continue;
            const QString shown = headline->property("text").toString();
            const qsizetype recorded = rig.board->round().attempt_usecs().size();
            // Stamped on the rig's clock, which skips the random waits.
            const auto press = [&] {
                const Clock::time_point now = Clock::now();
                rig.click(rig.panel_centre(), rig.now());
                return now;
            };
            measure(state, watch, steps, press,
                    [&] { return rig.board->round().attempt_usecs().size() == recorded + 1; },
                    [headline, shown] { return headline->property("text").toString() != shown; }, lags);
        }
    }
    lags.end_run(watch, steps, rig.window);
}
BENCHMARK(BM_ReactionResult)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor: a bare Qt Quick window of the same size, its frames kept running by one turning
// square as a round keeps the game's running, whose press changes one text.
void BM_BareText(benchmark::State &state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(
                          "import QtQuick\n"
                          "Rectangle { color: \"black\"; property int presses: 0\n"
                          "  Rectangle { width: 40; height: 40; color: \"grey\"\n"
                          "    RotationAnimation on rotation { to: 360; duration: 1000; loops: Animation.Infinite } }\n"
                          "  Text { objectName: \"Count\"; anchors.centerIn: parent; color: \"white\"; text: presses }\n"
                          "  MouseArea { anchors.fill: parent; onPressed: presses++ } }"),
                      QUrl());
    QQuickWindow window;
    auto *content = qobject_cast<QQuickItem *>(component.create());
    if (!content) {
        state.SkipWithError("no bare window");
        return;
    }
    content->setParentItem(window.contentItem());
    content->setSize(g_size);
    window.resize(g_size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    FrameWatch watch(window);
    FrameSteps steps(window);
    Lags &lags = g_lags["floor: bare window text"];
    const auto *label = content->findChild<QQuickItem *>(QStringLiteral("Count"));
    const QPointF at(g_size.width() / 4.0, g_size.height() / 4.0);
    for (auto _ : state) {
        while (int(lags.ms.size()) < g_presses) {
            wait_a_while();
            const int presses = content->property("presses").toInt();
            const QString shown = label->property("text").toString();
            const auto counted = [&] { return content->property("presses").toInt() == presses + 1; };
            measure(
                state, watch, steps, [&] { return click(window, at); }, counted,
                [label, shown] { return label->property("text").toString() != shown; }, lags);
        }
    }
    lags.end_run(watch, steps, window);
    delete content;
}
BENCHMARK(BM_BareText)->Iterations(1)->Unit(benchmark::kMillisecond);

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

void print_lags()
{
    std::printf("\npress to the presented frame that shows it, %d presses each at %dx%d:\n", g_presses,
                g_size.width(), g_size.height());
    std::printf("%-24s %-9s %8s %9s %7s %8s %8s %8s  %-26s\n", "effect", "renderer", "interval", "in frame 1",
                "worst", "p50 ms", "p99 ms", "max ms", "p99 / (interval + 2 ms)");
    for (const auto &[name, lags] : g_lags) {
        if (lags.ms.empty())
            continue;
        const double in_first = double(std::count(lags.frames.begin(), lags.frames.end(), 1.0)) / double(lags.frames.size());
        const double p99 = percentile(lags.ms, 0.99);
        const double goal = lags.interval_ms + 2.0;
        std::printf("%-24s %-9s %6.1f ms %8.1f %% %7.0f %8.2f %8.2f %8.2f  x %.2f (goal <= 1)%s\n", name.c_str(),
                    qPrintable(lags.graphics), lags.interval_ms, 100.0 * in_first,
                    *std::max_element(lags.frames.begin(), lags.frames.end()), percentile(lags.ms, 0.5), p99,
                    *std::max_element(lags.ms.begin(), lags.ms.end()), goal > 0 ? p99 / goal : 0.0,
                    goal > 0 && p99 <= goal ? "" : "  NOT MET");
    }
    std::printf("\nwhere it goes, ms p50 / p90 / p99: the press's frame, and every frame of the run\n");
    const auto spread = [](const std::vector<double> &v) {
        std::printf("  %5.2f %5.2f %5.2f", percentile(v, 0.5), percentile(v, 0.9), percentile(v, 0.99));
    };
    for (const auto &[name, lags] : g_lags) {
        if (lags.ms.empty())
            continue;
        std::printf("%s\n", name.c_str());
        const auto row = [&](const char *step, const std::vector<double> &press, const std::vector<double> *all) {
            std::printf("  %-34s", step);
            spread(press);
            if (all) {
                std::printf("   every frame");
                spread(*all);
            }
            std::printf("\n");
        };
        row("the press handled (GUI thread)", lags.handle, nullptr);
        row("then to its frame's sync", lags.wait, nullptr);
        row("sync (painted items paint here)", lags.sync, &lags.all_sync);
        row("render", lags.render, &lags.all_render);
        row("present (the rasteriser's flush)", lags.swap, &lags.all_swap);
    }
}

} // namespace

int main(int argc, char **argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        int w = 0;
        int h = 0;
        if (std::strncmp(argv[i], "--presses=", 10) == 0)
            g_presses = std::max(1, std::atoi(argv[i] + 10));
        else if (std::sscanf(argv[i], "--size=%dx%d", &w, &h) == 2 && w > 0 && h > 0)
            g_size = QSize(w, h);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_lags();
    return 0;
}

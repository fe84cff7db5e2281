// From a press to the presented frame that first shows its effect: Fast Tap's score, a Number
// Rush tile's pop, the Reaction Test result. The whole app in a real window drawing its own
// frames (run it under `xvfb-run -a` with QT_QPA_PLATFORM=xcb for OpenGL); each press enters
// where the platform hands events to Qt, stamped with the moment it is made, at a random point of
// the frame. Prints the frames of lag (1: the first frame synchronised after the press was
// delivered) and the ms from the press to that frame's presentation, against the floor of one
// frame interval measured in the same run (goal: p99 at most one interval + 2 ms).
//
//   bench_press_lag [--presses=200] [--size=WxH]
#include "../tests/support/reaction_timing_rig.h"
#include "support/frame_watch.h"
#include "support/spread.h"

#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_target.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/number_tile.h"
#include "games/number_rush/tile_grid.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using namespace zk;
using Clock = std::chrono::steady_clock;
using bench::FrameWatch;

namespace {

int g_presses = 200;
QSize g_size{1080, 1920};

struct Lags
{
    std::vector<double> ms;
    std::vector<double> frames;
    double interval_ms = 0;
    QString graphics;
};
std::map<std::string, Lags> g_lags;

// The whole app in a window that draws and runs its frames by itself, as the game does.
struct App
{
    App()
    {
        options.data_dir = dir.path();
        services = std::make_unique<CompositionRoot>(options);
        services->save_manager().set_value("number_rush_stars", QString(20, '3'));
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(g_size);
        root = MainScreen::create(engine, window, services->screen_services(), services->device());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }
    ~App() { delete root; }

    // A fresh round of `game`, past its count-in; null when there is none.
    PlayScreen *open(const QString &game)
    {
        services->app_state().play(game, 0);
        auto *play = qobject_cast<PlayScreen *>(root->current());
        if (!play || !QTest::qWaitFor([play] { return play->state() == PlayScreen::RUNNING; }, 10000))
            return nullptr;
        return play;
    }

    QTemporaryDir dir;
    AppOptions options;
    std::unique_ptr<CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    MainScreen *root = nullptr;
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

// A random wait inside a frame, so presses land anywhere between two frames.
void wait_a_while()
{
    QTest::qWait(int(QRandomGenerator::global()->bounded(3, 40)));
}

// One press measured: `counted` says the model took it, `shows` is checked at each frame.
bool measure(benchmark::State &state, FrameWatch &watch, const std::function<Clock::time_point()> &press,
             const std::function<bool()> &counted, std::function<bool()> shows, Lags &lags)
{
    watch.arm(std::move(shows));
    const Clock::time_point pressed = press();
    if (!counted()) {
        watch.disarm();
        return false;
    }
    if (!QTest::qWaitFor([&] { return watch.shown_frames() >= 0; }, 2000)) {
        state.SkipWithError("no frame showed the press");
        return false;
    }
    lags.ms.push_back(std::chrono::duration<double, std::milli>(watch.shown_at() - pressed).count());
    lags.frames.push_back(watch.shown_frames());
    return true;
}

void BM_FastTapScore(benchmark::State &state)
{
    App app;
    FrameWatch watch(app.window);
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
                state, watch, [&] { return click(app.window, at); }, [&] { return board->round().score() == score + 1; },
                    [label, shown] { return label->property("text").toString() != shown; }, lags);
        }
    }
    lags.interval_ms = watch.median_interval_ms();
    lags.graphics = graphics_api_of(app.window);
}
BENCHMARK(BM_FastTapScore)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NumberRushPop(benchmark::State &state)
{
    App app;
    FrameWatch watch(app.window);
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
                state, watch, [&] { return click(app.window, at); }, [&] { return board->round().next_number() != next; },
                    [tile] { return tile->scale() > 1.0; }, lags);
        }
    }
    lags.interval_ms = watch.median_interval_ms();
    lags.graphics = graphics_api_of(app.window);
}
BENCHMARK(BM_NumberRushPop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReactionResult(benchmark::State &state)
{
    ReactionTimingRig rig(0, g_size);
    FrameWatch watch(rig.window);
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
            measure(state, watch, press,
                    [&] { return rig.board->round().attempt_usecs().size() == recorded + 1; },
                    [headline, shown] { return headline->property("text").toString() != shown; }, lags);
        }
    }
    lags.interval_ms = watch.median_interval_ms();
    lags.graphics = rig.graphics_api();
}
BENCHMARK(BM_ReactionResult)->Iterations(1)->Unit(benchmark::kMillisecond);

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

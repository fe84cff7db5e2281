// The Number Rush board's frame on the 36-tile level with one tile popping and one flashing in
// its shake (process plus the tile paintings that frame asks for, and that frame with the
// window's synchronisation and rendering against a bare window's rendered frame), and the time from a touch
// press entering the window's input filter to the round's next number changing; beside them the
// same two figures of Fast Tap's classic round, and the floors of this run: an empty call, one
// tile painted once, and a touch press delivered to a bare window.
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_sprite.h"
#include "games/fast_tap/tap_target.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/number_tile.h"
#include "games/number_rush/number_tile_paint.h"
#include "games/number_rush/tile_grid.h"
#include "services/save_manager.h"
#include "ui/ui_tokens.h"

#include "empty_call_floor.h"
#include "support/gui_benchmarks.h"
#include "support/running_round.h"
#include "support/spread.h"
#include "support/timing.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

using namespace zk;
using bench::Clock;
using bench::ns_since;
using bench::PressStamp;

namespace {

constexpr qint64 FRAME_USEC = bench::RunningRound::FRAME_USEC;
constexpr double FRAME_SECONDS = bench::RunningRound::FRAME_SECONDS;

// A round of `game` on `level` in the whole app, every level open, past its count-in.
struct GameRound : bench::RunningRound
{
    GameRound(const QString &game, int level)
    {
        services->save_manager().set_value(game + QStringLiteral("_stars"), QString(20, '3'));
        show();
        if (!open(game, level))
            return;
        play->set_event_age(EventAge([] { return qint64(0); }));
        run_count_in();
    }
};

// The round's board, or none with the benchmark marked skipped.
template <typename Board>
Board *board_or_skip(benchmark::State &state, const GameRound &round)
{
    Board *board = round.play ? qobject_cast<Board *>(round.play->get_game()) : nullptr;
    if (!board)
        state.SkipWithError("no board");
    return board;
}

// The board of the 36-tile level, or none with the benchmark marked skipped.
NumberRushBoard *board36_or_skip(benchmark::State &state, const GameRound &round)
{
    auto *board = board_or_skip<NumberRushBoard>(state, round);
    if (!board || board->round().tile_count() == 36)
        return board;
    state.SkipWithError("no 36-tile board");
    return nullptr;
}

QPoint cell_point(const NumberRushBoard *board, int number)
{
    const TileGrid *grid = board->grid();
    return grid->mapToScene(grid->cell_rect(int(board->round().layout().indexOf(number))).center()).toPoint();
}

// The player of the frame benches: a right tap every 18 frames and a wrong one every 24.
void press_on_schedule(NumberRushBoard *board, qint64 now, qint64 frame)
{
    if (frame % 18 == 0)
        board->touch_pressed(0, cell_point(board, board->round().next_number()), now);
    if (frame % 24 == 0)
        board->touch_pressed(0, cell_point(board, board->round().targets().last()), now);
}

// A frame of the frame benches: its taps, left out of its time, then the clock moves on and the
// board processes. Answers when the timed part began.
Clock::time_point scheduled_frame(GameRound &round, NumberRushBoard *board, qint64 frame)
{
    press_on_schedule(board, round.now, frame);
    const auto begin = Clock::now();
    round.now += FRAME_USEC;
    board->process(FRAME_SECONDS);
    return begin;
}

// A fresh round on the same board once this one runs short of targets.
void keep_going(NumberRushBoard *board)
{
    if (board->round().remaining() <= 2)
        board->start();
}

// Each frame's time, the manual time of its iteration, summed up for the mean and the worst.
struct FrameTimes
{
    void add(benchmark::State &state, double frame_ns)
    {
        total_ns += frame_ns;
        worst_ns = std::max(worst_ns, frame_ns);
        state.SetIterationTime(frame_ns / 1e9);
    }

    void set_counters(benchmark::State &state, double goal_ms) const
    {
        const double mean_ms = total_ns / 1e6 / double(state.iterations());
        state.counters["ms_per_frame"] = mean_ms;
        state.counters["share_of_goal_%"] = mean_ms / goal_ms * 100.0;
        state.counters["worst_frame_ms"] = worst_ns / 1e6;
    }

    double total_ns = 0;
    double worst_ns = 0;
};

// A touchscreen on `window` and a stamp of when each of its presses enters the window's filters.
struct TouchProbe
{
    explicit TouchProbe(QQuickWindow &window) : window(window) { window.installEventFilter(&stamp); }

    void press(QPoint at) { QTest::touchEvent(&window, touchscreen.get()).press(1, at, &window).commit(); }
    void release(QPoint at) { QTest::touchEvent(&window, touchscreen.get()).release(1, at, &window).commit(); }

    QQuickWindow &window;
    std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};
    PressStamp stamp;
};

// Touches on the board of `game`'s first level, timed from each press entering the window's
// filters to the board's `changed` signal. `tap` presses and answers where, or none when the press
// did not count; `between` runs after the release, before the next press.
template <typename Board, typename Changed, typename Tap, typename Between>
void time_touches(benchmark::State &state, const QString &game, Changed changed, Tap tap, Between between)
{
    GameRound round(game, 0);
    auto *board = board_or_skip<Board>(state, round);
    if (!board)
        return;
    TouchProbe touch(round.window);
    Clock::time_point changed_at;
    QObject::connect(board, changed, board, [&] { changed_at = Clock::now(); });
    for (auto _ : state) {
        const std::optional<QPoint> at = tap(board, touch);
        if (!at) {
            state.SkipWithError("the press did not count");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(changed_at - touch.stamp.at).count());
        touch.release(*at);
        between(round, board);
    }
}

// Every frame: process, then each tile whose look changed painted into an image of its size, as
// the scene graph asks of a painted item that was updated. A correct tap every 0.15 s keeps one
// tile popping, a wrong one every 0.2 s keeps one flashing in its shake; the taps themselves are
// left out of the frame's time.
void BM_NumberRushFrame36(benchmark::State &state)
{
    GameRound round(QStringLiteral("number_rush"), 16);
    NumberRushBoard *board = board36_or_skip(state, round);
    if (!board)
        return;
    struct Painted
    {
        NumberTileLook look;
        QImage image;
        bool flash_layers = false;
    };
    QHash<NumberTile *, Painted> painted;
    const QFont font = QGuiApplication::font();
    // Every tile painted once before the first frame, as when the grid first shows; again after
    // a fresh round has built new tiles.
    const auto painted_at_first = [&] {
        painted.clear();
        for (QQuickItem *item : board->grid()->childItems()) {
            auto *tile = static_cast<NumberTile *>(item);
            painted[tile] = {tile->base_look(), QImage(tile->size().toSize(), QImage::Format_ARGB32_Premultiplied), false};
        }
    };
    painted_at_first();
    FrameTimes times;
    qint64 repaints = 0;
    qint64 frame = 0;
    for (auto _ : state) {
        const auto begin = scheduled_frame(round, board, frame++);
        for (QQuickItem *item : board->grid()->childItems()) {
            auto *tile = static_cast<NumberTile *>(item);
            Painted &last = painted[tile];
            const QSize size = tile->size().toSize();
            // The two flash layers are painted when a tile first flashes, then only faded.
            if (tile->wrong_flash() > 0.0 && !last.flash_layers) {
                last.flash_layers = true;
                QImage layer(size, QImage::Format_ARGB32_Premultiplied);
                for (int i = 0; i < 2; ++i) {
                    layer.fill(Qt::transparent);
                    QPainter painter(&layer);
                    if (i == 0)
                        paint_number_tile_flash_box(painter, tile->box(), tile->base_look(), font);
                    else
                        paint_number_tile_flash_border(painter, tile->box());
                    ++repaints;
                }
            }
            const NumberTileLook look = tile->base_look();
            if (look == last.look && !last.image.isNull())
                continue;
            last.look = look;
            if (last.image.size() != size)
                last.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            last.image.fill(Qt::transparent);
            QPainter painter(&last.image);
            tile->paint(&painter);
            ++repaints;
        }
        times.add(state, ns_since(begin));
        if (board->round().remaining() <= 2) {
            board->start();
            painted_at_first();
        }
    }
    times.set_counters(state, 0.5);
    state.counters["repaints_per_frame"] = double(repaints) / double(state.iterations());
}
BENCHMARK(BM_NumberRushFrame36)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A window of the same size holding one Text that changes: the floor of a rendered frame.
struct BareWindow
{
    BareWindow()
    {
        window.resize(1080, 1920);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nText { text: \"0\"; font.pixelSize: 48; color: \"white\" }\n", QUrl());
        text.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!text)
            return;
        text->setParentItem(window.contentItem());
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> text;
    bool exposed = false;
};

// Per turn, the mean of a rendered Number Rush frame and of a bare window's rendered frame.
std::vector<double> g_rendered_us;
std::vector<double> g_bare_us;

// The same frames as the player gets them: process, then the window's synchronisation (where the
// tiles that changed paint) and its rendering, by the software scene graph at 1080 x 1920. Each
// turn renders a run of them and then a run of the bare window's, so both see the same machine.
void BM_NumberRushFrame36Rendered(benchmark::State &state)
{
    GameRound round(QStringLiteral("number_rush"), 16);
    NumberRushBoard *board = board36_or_skip(state, round);
    if (!board)
        return;
    BareWindow bare;
    if (!bare.exposed) {
        state.SkipWithError("no bare window");
        return;
    }
    constexpr int FRAMES_PER_TURN = 50;
    FrameTimes times;
    qint64 frame = 0;
    int n = 0;
    for (auto _ : state) {
        double turn_ns = 0;
        for (int i = 0; i < FRAMES_PER_TURN; ++i) {
            const auto begin = scheduled_frame(round, board, frame++);
            const QImage shown = round.window.grabWindow();
            benchmark::DoNotOptimize(shown.constBits());
            turn_ns += ns_since(begin);
            keep_going(board);
        }
        times.add(state, turn_ns / FRAMES_PER_TURN);
        g_rendered_us.push_back(turn_ns / FRAMES_PER_TURN / 1e3);
        double bare_ns = 0;
        for (int i = 0; i < FRAMES_PER_TURN; ++i) {
            const auto begin = Clock::now();
            bare.text->setProperty("text", QString::number(n++));
            const QImage shown = bare.window.grabWindow();
            benchmark::DoNotOptimize(shown.constBits());
            bare_ns += ns_since(begin);
        }
        g_bare_us.push_back(bare_ns / FRAMES_PER_TURN / 1e3);
    }
    times.set_counters(state, 8.333);
}
BENCHMARK(BM_NumberRushFrame36Rendered)->UseManualTime()->Iterations(15)->Unit(benchmark::kMicrosecond);

// From a touch press entering the window's input filter to the round's next number changing.
void BM_NumberRushTouchToNext(benchmark::State &state)
{
    time_touches<NumberRushBoard>(
        state, QStringLiteral("number_rush"), &NumberRushBoard::next_number_changed,
        [](NumberRushBoard *board, TouchProbe &touch) -> std::optional<QPoint> {
            const int next = board->round().next_number();
            const QPoint at = cell_point(board, next);
            touch.press(at);
            return board->round().next_number() != next ? std::optional(at) : std::nullopt;
        },
        [](GameRound &round, NumberRushBoard *board) {
            // A frame between the taps, as on a phone.
            round.step();
            keep_going(board);
        });
}
BENCHMARK(BM_NumberRushTouchToNext)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Fast Tap's classic round measured the same two ways, for the side-by-side table.
void BM_FastTapFrameClassic(benchmark::State &state)
{
    GameRound round(QStringLiteral("fast_tap"), 0);
    auto *board = board_or_skip<FastTapBoard>(state, round);
    if (!board)
        return;
    TapTarget *target = board->target();
    TapSprite *sprites[] = {target->unlit_sprite(), target->lit_sprite(), target->decoy_sprite()};
    double painted[] = {-1, -1, -1};
    QImage images[3];
    FrameTimes times;
    for (auto _ : state) {
        const auto begin = Clock::now();
        round.now += FRAME_USEC;
        board->process(FRAME_SECONDS);
        for (int i = 0; i < 3; ++i) {
            if (!sprites[i]->isVisible() || sprites[i]->painted_radius() == painted[i])
                continue;
            painted[i] = sprites[i]->painted_radius();
            const QSize size = sprites[i]->size().toSize();
            if (images[i].size() != size)
                images[i] = QImage(size, QImage::Format_ARGB32_Premultiplied);
            images[i].fill(Qt::transparent);
            QPainter painter(&images[i]);
            sprites[i]->paint(&painter);
        }
        times.add(state, ns_since(begin));
        if (board->round().remaining_usec() < 200'000)
            board->start();
    }
    times.set_counters(state, 0.5);
}
BENCHMARK(BM_FastTapFrameClassic)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_FastTapTouchToScore(benchmark::State &state)
{
    time_touches<FastTapBoard>(
        state, QStringLiteral("fast_tap"), &FastTapBoard::tap_counted,
        [](FastTapBoard *board, TouchProbe &touch) -> std::optional<QPoint> {
            const TapTarget *target = board->target();
            const QPoint at = target->parentItem()->mapToScene(target->position() + target->centre(0)).toPoint();
            const int score = board->round().score();
            touch.press(at);
            return board->round().score() == score + 1 ? std::optional(at) : std::nullopt;
        },
        [](GameRound &, FastTapBoard *board) {
            if (board->round().remaining_usec() < 200'000)
                board->start();
        });
}
BENCHMARK(BM_FastTapTouchToScore)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The floor of a touch: a press delivered to a bare window with nothing in it, from entering the
// window's filters to the end of its delivery.
void BM_TouchFloorBareWindow(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(1080, 1920);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    TouchProbe touch(window);
    for (auto _ : state) {
        touch.press(QPoint(540, 960));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - touch.stamp.at).count());
        touch.release(QPoint(540, 960));
    }
}
BENCHMARK(BM_TouchFloorBareWindow)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The floor of a frame: one tile of the 36-tile grid painted once into an image of its size.
void BM_PaintFloorOneTile(benchmark::State &state)
{
    NumberTileLook look;
    look.label = QStringLiteral("36");
    look.color = UiTokens::CYAN;
    QImage image(QSize(170, 150), QImage::Format_ARGB32_Premultiplied);
    const QFont font = QGuiApplication::font();
    const QRectF box(NUMBER_TILE_SHADOW_ROOM, NUMBER_TILE_SHADOW_ROOM, 150, 130);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint_number_tile(painter, box, look, font);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFloorOneTile)->Unit(benchmark::kMicrosecond);


} // namespace

int main(int argc, char **argv)
{
    bench::RatioReporter reporter;
    bench::run_gui_benchmarks(argc, argv, &reporter);
    reporter.print_ratios();
    // The two goals and the touch floor, side by side with Fast Tap's figures.
    const auto ns = [&](const char *name) {
        // Names carry their run settings after a slash.
        for (const auto &[key, value] : reporter.ns) {
            if (key == name || key.rfind(std::string(name) + "/", 0) == 0)
                return value;
        }
        return -1.0;
    };
    const auto row = [&](const char *figure, const char *rush, const char *tap, double goal_us, const char *floor) {
        const double f = ns(floor);
        std::printf("%-24s %9.1f us %9.1f us %7.0f us %9.1f x %9.1f x   (floor %s %.1f us)\n", figure, ns(rush) / 1e3,
                    ns(tap) / 1e3, goal_us, ns(rush) / f, ns(tap) / f, floor, f / 1e3);
    };
    std::printf("\n%-24s %12s %12s %10s %11s %11s\n", "figure", "Number Rush", "Fast Tap", "goal", "rush/floor", "tap/floor");
    row("frame (process+paint)", "BM_NumberRushFrame36", "BM_FastTapFrameClassic", 500.0, "BM_PaintFloorOneTile");
    row("touch to next / score", "BM_NumberRushTouchToNext", "BM_FastTapTouchToScore", 50.0, "BM_TouchFloorBareWindow");
    if (!g_rendered_us.empty()) {
        const bench::Spread value = bench::spread_of(g_rendered_us);
        const bench::Spread ratio = bench::spread_of(bench::paired_ratios(g_rendered_us, g_bare_us));
        std::printf("\n");
        bench::print_figure_header("a bare window's rendered frame, same turn");
        std::printf("%-40s %9.2f %9.2f %9.2f %-3s  x %5.2f %5.2f %5.2f  (goal: median within a 120 Hz frame, 8333 us)%s\n",
                    "Number Rush frame with sync+render", value.min, value.median, value.max, "us", ratio.min,
                    ratio.median, ratio.max, value.median <= 8333.0 ? "" : "  NOT MET");
    }
    return 0;
}

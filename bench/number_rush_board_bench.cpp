// The Number Rush board's frame on the 36-tile level with one tile popping and one flashing in
// its shake (process plus the tile paintings that frame asks for), and the time from a touch
// press entering the window's input filter to the round's next number changing; beside them the
// same two figures of Fast Tap's classic round, and the floors of this run: an empty call, one
// tile painted once, and a touch press delivered to a bare window.
#include "app/composition_root.h"
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_sprite.h"
#include "games/fast_tap/tap_target.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/number_tile.h"
#include "games/number_rush/number_tile_paint.h"
#include "games/number_rush/tile_grid.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "services/save_manager.h"
#include "ui/ui_tokens.h"

#include "empty_call_floor.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <chrono>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using namespace zk;
using Clock = std::chrono::steady_clock;

namespace {

constexpr qint64 FRAME_USEC = 8'333;
constexpr double FRAME_SECONDS = 0.008333;

double ns_since(Clock::time_point begin)
{
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count());
}

// Notes when a touch press reaches a window filter. Installed after the root's input filter, it
// runs just before it.
class PressStamp : public QObject
{
public:
    Clock::time_point at;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::TouchBegin)
            at = Clock::now();
        return false;
    }
};

// The whole app in a 1080 x 1920 window with a round of `game` on `level` running on a clock
// this bench moves.
struct RunningRound
{
    RunningRound(const QString &game, int level)
    {
        options.data_dir = dir.path();
        services = std::make_unique<CompositionRoot>(options);
        services->save_manager().set_value(game + QStringLiteral("_stars"), QString(20, '3'));
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(1080, 1920);
        root = MainScreen::create(engine, window, services->screen_services(), services->device());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        services->app_state().play(game, level);
        play = qobject_cast<PlayScreen *>(root->current());
        if (!play)
            return;
        if (QObject *frames = play->findChild<QObject *>(QStringLiteral("Frames")))
            frames->setProperty("paused", true);
        play->set_time_source([this] { return now; });
        play->set_event_age(EventAge([] { return qint64(0); }));
        for (int i = 0; i < 1000 && play->state() != PlayScreen::RUNNING; ++i)
            step();
    }

    ~RunningRound() { delete root; }

    void step()
    {
        now += FRAME_USEC;
        play->process(FRAME_SECONDS);
    }

    void press(QPoint at, QPointingDevice *device)
    {
        QTest::touchEvent(&window, device).press(1, at, &window).commit();
        QTest::touchEvent(&window, device).release(1, at, &window).commit();
    }

    QTemporaryDir dir;
    AppOptions options;
    std::unique_ptr<CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    MainScreen *root = nullptr;
    PlayScreen *play = nullptr;
    qint64 now = 1'000'000;
};

NumberRushBoard *rush_board(const RunningRound &round)
{
    return round.play ? qobject_cast<NumberRushBoard *>(round.play->get_game()) : nullptr;
}

QPoint cell_point(const NumberRushBoard *board, int number)
{
    const TileGrid *grid = board->grid();
    return grid->mapToScene(grid->cell_rect(int(board->round().layout().indexOf(number))).center()).toPoint();
}

// A fresh round on the same board once this one runs short of targets.
void keep_going(NumberRushBoard *board)
{
    if (board->round().remaining() <= 2)
        board->start();
}

void set_frame_counters(benchmark::State &state, double total_ns, double worst_ns, double goal_ms)
{
    const double mean_ms = total_ns / 1e6 / double(state.iterations());
    state.counters["ms_per_frame"] = mean_ms;
    state.counters["share_of_goal_%"] = mean_ms / goal_ms * 100.0;
    state.counters["worst_frame_ms"] = worst_ns / 1e6;
}

// Every frame: process, then each tile whose look changed painted into an image of its size, as
// the scene graph asks of a painted item that was updated. A correct tap every 0.15 s keeps one
// tile popping, a wrong one every 0.2 s keeps one flashing in its shake; the taps themselves are
// left out of the frame's time.
void BM_NumberRushFrame36(benchmark::State &state)
{
    RunningRound round(QStringLiteral("number_rush"), 16);
    NumberRushBoard *board = rush_board(round);
    if (!board || board->round().tile_count() != 36) {
        state.SkipWithError("no 36-tile board");
        return;
    }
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
    double total_ns = 0;
    double worst_ns = 0;
    qint64 repaints = 0;
    qint64 frame = 0;
    for (auto _ : state) {
        if (frame % 18 == 0)
            board->touch_pressed(0, cell_point(board, board->round().next_number()), round.now);
        if (frame % 24 == 0)
            board->touch_pressed(0, cell_point(board, board->round().targets().last()), round.now);
        ++frame;

        const auto begin = Clock::now();
        round.now += FRAME_USEC;
        board->process(FRAME_SECONDS);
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
        const double frame_ns = ns_since(begin);
        total_ns += frame_ns;
        worst_ns = std::max(worst_ns, frame_ns);
        state.SetIterationTime(frame_ns / 1e9);
        if (board->round().remaining() <= 2) {
            board->start();
            painted_at_first();
        }
    }
    set_frame_counters(state, total_ns, worst_ns, 0.5);
    state.counters["repaints_per_frame"] = double(repaints) / double(state.iterations());
}
BENCHMARK(BM_NumberRushFrame36)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// From a touch press entering the window's input filter to the round's next number changing.
void BM_NumberRushTouchToNext(benchmark::State &state)
{
    RunningRound round(QStringLiteral("number_rush"), 0);
    NumberRushBoard *board = rush_board(round);
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    PressStamp stamp;
    round.window.installEventFilter(&stamp);
    Clock::time_point changed;
    QObject::connect(board, &NumberRushBoard::next_number_changed, board, [&] { changed = Clock::now(); });
    for (auto _ : state) {
        const int next = board->round().next_number();
        const QPoint at = cell_point(board, next);
        QTest::touchEvent(&round.window, touchscreen.get()).press(1, at, &round.window).commit();
        if (board->round().next_number() == next) {
            state.SkipWithError("the press did not count");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(changed - stamp.at).count());
        QTest::touchEvent(&round.window, touchscreen.get()).release(1, at, &round.window).commit();
        // A frame between the taps, as on a phone.
        round.step();
        keep_going(board);
    }
}
BENCHMARK(BM_NumberRushTouchToNext)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Fast Tap's classic round measured the same two ways, for the side-by-side table.
void BM_FastTapFrameClassic(benchmark::State &state)
{
    RunningRound round(QStringLiteral("fast_tap"), 0);
    auto *board = round.play ? qobject_cast<FastTapBoard *>(round.play->get_game()) : nullptr;
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    TapTarget *target = board->target();
    TapSprite *sprites[] = {target->unlit_sprite(), target->lit_sprite(), target->decoy_sprite()};
    double painted[] = {-1, -1, -1};
    QImage images[3];
    double total_ns = 0;
    double worst_ns = 0;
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
        const double frame_ns = ns_since(begin);
        total_ns += frame_ns;
        worst_ns = std::max(worst_ns, frame_ns);
        state.SetIterationTime(frame_ns / 1e9);
        if (board->round().remaining_usec() < 200'000)
            board->start();
    }
    set_frame_counters(state, total_ns, worst_ns, 0.5);
}
BENCHMARK(BM_FastTapFrameClassic)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_FastTapTouchToScore(benchmark::State &state)
{
    RunningRound round(QStringLiteral("fast_tap"), 0);
    auto *board = round.play ? qobject_cast<FastTapBoard *>(round.play->get_game()) : nullptr;
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    PressStamp stamp;
    round.window.installEventFilter(&stamp);
    const TapTarget *target = board->target();
    const QPoint at = target->parentItem()->mapToScene(target->position() + target->centre(0)).toPoint();
    Clock::time_point changed;
    QObject::connect(board, &FastTapBoard::tap_counted, board, [&] { changed = Clock::now(); });
    for (auto _ : state) {
        const int score = board->round().score();
        QTest::touchEvent(&round.window, touchscreen.get()).press(1, at, &round.window).commit();
        if (board->round().score() != score + 1) {
            state.SkipWithError("the press did not count");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(changed - stamp.at).count());
        QTest::touchEvent(&round.window, touchscreen.get()).release(1, at, &round.window).commit();
        if (board->round().remaining_usec() < 200'000)
            board->start();
    }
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
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    PressStamp stamp;
    window.installEventFilter(&stamp);
    for (auto _ : state) {
        QTest::touchEvent(&window, touchscreen.get()).press(1, QPoint(540, 960), &window).commit();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - stamp.at).count());
        QTest::touchEvent(&window, touchscreen.get()).release(1, QPoint(540, 960), &window).commit();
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
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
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
    benchmark::Shutdown();
    return 0;
}

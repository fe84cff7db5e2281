// The Fast Tap board's per-frame work (the round's time rules, drift, decoys and labels, plus
// the painting that frame asks for) against an 8.3 ms frame, and the time from a touch event
// entering the window's input filter to the round's score changing.
#include "app/composition_root.h"
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_sprite.h"
#include "games/fast_tap/tap_target.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"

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

#include <algorithm>
#include <chrono>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using namespace zk;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double FRAME_MS = 1000.0 / 120.0;

// Notes when a touch press reaches a window filter. A filter installed after the root's input
// filter runs just before it; one installed before runs just after it.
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

// The whole app in a 1080 x 1920 window with a Fast Tap round of `level` running on a clock
// this bench moves.
struct RunningRound
{
    explicit RunningRound(int level)
    {
        options.data_dir = dir.path();
        services = std::make_unique<CompositionRoot>(options);
        // Three stars on every level below, so even an expert level is open.
        services->save_manager().set_value("fast_tap_stars", QString(level > 0 ? level - 1 : 0, '3').leftJustified(20, '0'));
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(1080, 1920);
        window.installEventFilter(&handled);
        root = MainScreen::create(engine, window, services->screen_services(), services->device());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        services->app_state().play(QStringLiteral("fast_tap"), level);
        play = qobject_cast<PlayScreen *>(root->current());
        board = play ? qobject_cast<FastTapBoard *>(play->get_game()) : nullptr;
        if (!board)
            return;
        if (QObject *frames = play->findChild<QObject *>(QStringLiteral("Frames")))
            frames->setProperty("paused", true);
        play->set_time_source([this] { return now; });
        for (int i = 0; i < 1000 && play->state() != PlayScreen::RUNNING; ++i)
            step();
    }

    ~RunningRound() { delete root; }

    void step()
    {
        now += 8'333;
        play->process(0.008333);
    }

    QTemporaryDir dir;
    AppOptions options;
    std::unique_ptr<CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    // Runs after the root's input filter: the press has been handled by then.
    PressStamp handled;
    MainScreen *root = nullptr;
    PlayScreen *play = nullptr;
    FastTapBoard *board = nullptr;
    qint64 now = 1'000'000;
};

void set_frame_share(benchmark::State &state, double total_ns)
{
    const double mean_ms = total_ns / 1e6 / double(state.iterations());
    state.counters["ms_per_frame"] = mean_ms;
    state.counters["share_of_8.3ms_%"] = mean_ms / FRAME_MS * 100.0;
}

// One frame of the board as the screen gets it: process, then every disc whose look changed
// painted into an image of its size, as the scene graph asks of a painted item that was updated.
void frame_work(benchmark::State &state, int level)
{
    RunningRound round(level);
    if (!round.board) {
        state.SkipWithError("no board");
        return;
    }
    TapTarget *target = round.board->target();
    const QFont font = QGuiApplication::font();
    struct Disc
    {
        TapSprite *sprite;
        double painted;
        QImage image;
    };
    Disc discs[] = {{target->unlit_sprite(), -1, {}}, {target->lit_sprite(), -1, {}}, {target->decoy_sprite(), -1, {}}};
    double total_ns = 0;
    double worst_ns = 0;
    qint64 repaints = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        round.now += 8'333;
        round.board->process(0.008333);
        for (Disc &disc : discs) {
            if (!disc.sprite->isVisible() || disc.sprite->painted_radius() == disc.painted)
                continue;
            disc.painted = disc.sprite->painted_radius();
            const QSize size = disc.sprite->size().toSize();
            if (disc.image.size() != size)
                disc.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            disc.image.fill(Qt::transparent);
            QPainter painter(&disc.image);
            disc.sprite->paint(&painter);
            ++repaints;
        }
        const double frame_ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count());
        total_ns += frame_ns;
        worst_ns = std::max(worst_ns, frame_ns);
        // Keep the round running: begin again shortly before its end.
        if (round.board->round().remaining_usec() < 200'000)
            round.board->start();
    }
    set_frame_share(state, total_ns);
    state.counters["repaints_per_frame"] = double(repaints) / double(state.iterations());
    state.counters["worst_frame_ms"] = worst_ns / 1e6;
}

// The whole field painted into an image of the board's size every frame: the cost a single
// painted field would carry, and the cost of drawing the picture anywhere else (an image).
void full_field(benchmark::State &state, int level)
{
    RunningRound round(level);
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
        round.now += 8'333;
        round.board->process(0.008333);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(target->position());
        paint_tap_target(painter, target->picture(), font);
        painter.end();
        total_ns += double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count());
        benchmark::DoNotOptimize(image.constBits());
        if (round.board->round().remaining_usec() < 200'000)
            round.board->start();
    }
    set_frame_share(state, total_ns);
}

void BM_FrameClassic(benchmark::State &state) { frame_work(state, 0); }
void BM_FrameMovingWithDecoys(benchmark::State &state) { frame_work(state, 10); }
void BM_FrameShrinking(benchmark::State &state) { frame_work(state, 13); }
void BM_FrameTwoTargetsDrifting(benchmark::State &state) { frame_work(state, 15); }
void BM_FullFieldImageMovingWithDecoys(benchmark::State &state) { full_field(state, 10); }
BENCHMARK(BM_FrameClassic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMovingWithDecoys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameShrinking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTwoTargetsDrifting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFieldImageMovingWithDecoys)->Unit(benchmark::kMicrosecond);

// From a touch press entering the window's input filter to the score changing (the board's
// tap_counted signal), or to the filter's return, with the press's sound and labels done.
void touch_to(benchmark::State &state, bool whole_press)
{
    RunningRound round(0);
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
        QTest::touchEvent(&round.window, touchscreen.get()).press(1, at, &round.window).commit();
        if (whole_press)
            changed = round.handled.at;
        if (round.board->round().score() != score + 1) {
            state.SkipWithError("the press did not count");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(changed - stamp.at).count());
        score = round.board->round().score();
        QTest::touchEvent(&round.window, touchscreen.get()).release(1, at, &round.window).commit();
    }
}
void BM_TouchToScore(benchmark::State &state) { touch_to(state, false); }
void BM_TouchToEndOfPress(benchmark::State &state) { touch_to(state, true); }
BENCHMARK(BM_TouchToScore)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchToEndOfPress)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

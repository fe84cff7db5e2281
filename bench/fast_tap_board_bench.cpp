// The Fast Tap board's per-frame work at 1080 x 1920 (the round's time rules, drift, decoys, a
// tap on the target every tenth frame, and the painting that frame asks for: discs whose look
// changed and the glow of the time and score labels whose text changed) with its mean, median,
// 99th percentile and worst frame against an 8.3 ms frame, and the time from a touch event
// entering the window's input filter to the round's score changing.
#include "app/composition_root.h"
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_sprite.h"
#include "games/fast_tap/tap_target.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "ui/glow_text.h"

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
#include <cstdio>
#include <memory>
#include <vector>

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

// Frame times in nanoseconds, summed up as the counters of `state`.
void set_frame_figures(benchmark::State &state, const char *name, std::vector<double> frames)
{
    if (frames.empty())
        return;
    double total = 0;
    for (double f : frames)
        total += f;
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double q) { return frames[std::min(frames.size() - 1, std::size_t(q * double(frames.size())))] / 1e6; };
    const double mean_ms = total / double(frames.size()) / 1e6;
    state.counters["mean_ms"] = mean_ms;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = frames.back() / 1e6;
    state.counters["share_of_8.3ms_%"] = mean_ms / FRAME_MS * 100.0;
    std::printf("%s over %zu frames: mean %.3f ms (goal <= 0.5), p50 %.3f ms, p99 %.3f ms (goal <= 2), max %.3f ms "
                "(goal <= 4); mean %.1f %% of an 8.3 ms frame\n",
                name, frames.size(), mean_ms, at(0.50), at(0.99), frames.back() / 1e6,
                mean_ms / FRAME_MS * 100.0);
}

// A painted glow whose text or size changed is painted again by the scene graph: into a texture
// of the painter's texture size, the painter scaled to it.
struct GlowRepaint
{
    GlowText *glow;
    QString painted;
    QSizeF painted_size;
    QImage image;

    bool repaint()
    {
        auto *painter = glow->childItems().isEmpty() ? nullptr : qobject_cast<QQuickPaintedItem *>(glow->childItems().first());
        if (!painter || !glow->isVisible() || (glow->text() == painted && painter->size() == painted_size))
            return false;
        painted = glow->text();
        painted_size = painter->size();
        const QSize texture = painter->textureSize().isEmpty() ? painter->size().toSize() : painter->textureSize();
        if (image.size() != texture)
            image = QImage(texture, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.scale(texture.width() / painter->width(), texture.height() / painter->height());
        painter->paint(&p);
        return true;
    }
};

// One frame of the board as the screen gets it: process (and every tenth frame a touch on the
// target), then every disc whose look changed and every glow whose text changed painted into an
// image of its size, as the scene graph asks of a painted item that was updated.
void frame_work(benchmark::State &state, int level, const char *name)
{
    RunningRound round(level);
    if (!round.board) {
        state.SkipWithError("no board");
        return;
    }
    TapTarget *target = round.board->target();
    struct Disc
    {
        TapSprite *sprite;
        double painted;
        QImage image;
    };
    Disc discs[] = {{target->unlit_sprite(), -1, {}}, {target->lit_sprite(), -1, {}}, {target->decoy_sprite(), -1, {}}};
    std::vector<GlowRepaint> glows;
    for (GlowText *glow : round.play->findChildren<GlowText *>())
        glows.push_back({glow, {}, {}, {}});
    std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    std::vector<double> frames;
    frames.reserve(1 << 20);
    qint64 repaints = 0, label_repaints = 0, frame = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        round.now += 8'333;
        round.board->process(0.008333);
        if (++frame % 10 == 0) {
            const QPoint at = target->parentItem()->mapToScene(target->position() + target->centre(0)).toPoint();
            QTest::touchEvent(&round.window, touchscreen.get()).press(1, at, &round.window).commit();
            QTest::touchEvent(&round.window, touchscreen.get()).release(1, at, &round.window).commit();
        }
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
        for (GlowRepaint &glow : glows)
            label_repaints += glow.repaint();
        if (frames.size() < frames.capacity())
            frames.push_back(double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count()));
        // Keep the round running: begin again shortly before its end.
        if (round.board->round().remaining_usec() < 200'000)
            round.board->start();
    }
    state.counters["disc_repaints_per_frame"] = double(repaints) / double(state.iterations());
    state.counters["label_repaints_per_frame"] = double(label_repaints) / double(state.iterations());
    set_frame_figures(state, name, std::move(frames));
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

void BM_FrameClassic(benchmark::State &state) { frame_work(state, 0, "BM_FrameClassic"); }
void BM_FrameMovingWithDecoys(benchmark::State &state) { frame_work(state, 10, "BM_FrameMovingWithDecoys"); }
void BM_FrameShrinking(benchmark::State &state) { frame_work(state, 13, "BM_FrameShrinking"); }
void BM_FrameTwoTargetsDrifting(benchmark::State &state) { frame_work(state, 15, "BM_FrameTwoTargetsDrifting"); }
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

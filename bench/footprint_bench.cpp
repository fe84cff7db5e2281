// What the game costs while nothing happens and how much memory a round takes, each against a bare
// Qt Quick window with one static Text measured in the same run.
// Idle: frames the window presents and the process's CPU time over 5 s of real time on every
// registered screen as --open shows it, the results after a new best (once its confetti has
// landed) and a paused round (goal: no frames, but for a running round). Memory: the peak resident set of a fresh child process
// (this binary run with --peak-rss=WHAT --size=WxH) after a whole round of a game (goal: at most
// twice the bare window's at the same size), at each window size, in interleaved turns that each
// measure the bare window beside the games.
//
//   bench_footprint [--sizes=540x960,1080x1920,2160x3840] [--turns=5] [benchmark options]
#include "core/game_registry.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/tile_grid.h"
#include "games/reaction_test/reaction_test_board.h"
#include "screens/play/play_screen.h"
#include "screens/registered_screens.h"
#include "screens/results/confetti_plan.h"
#include "services/app_state.h"

#include "support/app_window.h"
#include "support/spread.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

using namespace zk;

namespace {

constexpr int IDLE_MS = 5000;
// Entry transitions and first layouts finish before the count starts.
constexpr int SETTLE_MS = 1000;

struct Idle
{
    // Frames while the screen came up: shows that the count sees the frames this window presents.
    int settle_frames = 0;
    int frames = 0;
    double cpu_percent = 0;
    // Empty: the screen should be still; else why it draws by design.
    QString moves;
};
std::map<std::string, Idle> g_idle;
// Screens that draw while shown as --open shows them, and why.
const std::map<QString, QString> MOVING_SCREENS{
    {QStringLiteral("play"), QStringLiteral("its round runs")},
};
// Peak kB of each turn by window size, then by what ran.
std::map<std::string, std::map<std::string, std::vector<double>>> g_peak_kb;
QList<QSize> g_sizes{{540, 960}, {1080, 1920}, {2160, 3840}};
int g_turns = 5;

double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Real time passing in the event loop, which sleeps when there is nothing to do.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// `presented` counts the window's frameSwapped from before it was shown.
Idle count_idle(const int &presented, int settle_ms = SETTLE_MS)
{
    spin(settle_ms);
    const int settle_frames = presented;
    const double cpu_before = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    spin(IDLE_MS);
    const double wall_seconds = double(wall.elapsed()) / 1000.0;
    const double cpu = cpu_seconds() - cpu_before;
    const int frames = presented - settle_frames;
    return {settle_frames, frames, 100.0 * cpu / wall_seconds, {}};
}

// The whole app as main builds it, in an offscreen window of a phone's shape.
struct App : bench::AppWindow
{
    explicit App(QSize size = {540, 960}) : AppWindow(size)
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++presented; });
        show();
    }

    int presented = 0;
};

// The floor: a window holding one static Text.
struct BareWindow
{
    explicit BareWindow(QSize size = {540, 960})
    {
        window.resize(size);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nText { text: \"ZORP KIX!\"; font.pixelSize: 48 }\n", QUrl());
        text.reset(qobject_cast<QQuickItem *>(component.create()));
        if (text)
            text->setParentItem(window.contentItem());
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++presented; });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> text;
    int presented = 0;
};

void record_idle(benchmark::State &state, const char *name, const Idle &idle)
{
    state.counters["frames"] = idle.frames;
    state.counters["settle_frames"] = idle.settle_frames;
    state.counters["cpu_pct"] = idle.cpu_percent;
    g_idle[name] = idle;
}

void BM_IdleBareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        BareWindow bare;
        record_idle(state, "bare window", count_idle(bare.presented));
    }
}

// The idle frames of the screen that `open` asks a fresh app for, counted from `settle_ms` on.
template<typename Open>
void idle_screen(benchmark::State &state, const std::string &what, Open open, int settle_ms = SETTLE_MS,
                 const QString &moves = {})
{
    for (auto _ : state) {
        App app;
        open(app.services->app_state());
        Idle idle = count_idle(app.presented, settle_ms);
        idle.moves = moves;
        record_idle(state, what.c_str(), idle);
    }
}

// How long the results' confetti flies, which it may throw as it appears.
int confetti_ms()
{
    return int(std::ceil((ConfettiPlan::BURST_SECONDS + ConfettiPlan::FALL_SECONDS) * 1000));
}

// A registered screen as --open shows it for the first game's classic round, counted once
// whatever it plays on arrival is over.
void BM_IdleRegistered(benchmark::State &state, const RegisteredScreens::Entry &entry)
{
    const auto moving = MOVING_SCREENS.find(entry.id);
    const OpenArgs args{entry.id, GameRegistry::ids().value(0), 0};
    const int settle_ms = SETTLE_MS + (entry.id == QLatin1String("results") ? confetti_ms() : 0);
    idle_screen(
        state, entry.id.toStdString(), [&](AppState &screens) { entry.open(screens, args); }, settle_ms,
        moving == MOVING_SCREENS.end() ? QString() : moving->second);
}

// The results of a new best, counted once its confetti has flown and landed.
void BM_IdleNewBestResults(benchmark::State &state)
{
    idle_screen(
        state, "results after a new best",
        [](AppState &screens) {
            screens.open_results(QStringLiteral("fast_tap"),
                                 {{"score", 57}, {"value_text", "57"}, {"unit_text", "taps in 10 seconds"},
                                  {"level", 0}, {"is_new_best", true}, {"best_text", "57 taps"},
                                  {"previous_best_text", "49 taps"}, {"xp_gained", 30}});
        },
        SETTLE_MS + confetti_ms());
}

void BM_IdlePausedRound(benchmark::State &state)
{
    for (auto _ : state) {
        App app;
        app.services->app_state().play(QStringLiteral("fast_tap"));
        auto *play = qobject_cast<PlayScreen *>(app.root->current());
        if (!play) {
            state.SkipWithError("no play screen");
            return;
        }
        // Into the count-in for a moment, then the pause a player would press.
        spin(500);
        play->pause();
        record_idle(state, "paused fast_tap round", count_idle(app.presented));
    }
}

// Peak resident set of this process in kB, as the kernel keeps it.
long peak_rss_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One whole round of a game, driven as the e2e tests drive it: the round clock and the frames
// are stepped here, touches go through the window, and the window renders between frames.
struct Round
{
    Round(const QString &game, QSize size) : game(game), app(size) {}

    bool run()
    {
        app.services->app_state().play(game);
        screen = qobject_cast<PlayScreen *>(app.root->current());
        if (!screen)
            return false;
        screen->set_time_source([this] { return now; });
        screen->set_event_age(EventAge([] { return qint64(0); }));
        if (auto *reaction = qobject_cast<ReactionTestBoard *>(screen->get_game()))
            reaction->start();
        frames(3.0);
        for (int i = 0; i < 3600 && screen->state() != PlayScreen::ENDING; ++i) {
            play_a_frame();
            frames(1.0 / 60);
        }
        const bool ended = screen->state() == PlayScreen::ENDING;
        // The end hold, then the results request.
        frames(1.0);
        spin(200);
        return ended;
    }

    void frames(double seconds)
    {
        const int count = int(std::lround(seconds * 60));
        for (int i = 0; i < count && screen; ++i) {
            now += 16'667;
            screen->process(1.0 / 60);
            QCoreApplication::processEvents();
            if (auto *reaction = qobject_cast<ReactionTestBoard *>(screen->get_game());
                reaction && reaction->round().is_go_pending())
                (void)QTest::qWaitFor([reaction] { return !reaction->round().is_go_pending(); }, 2000);
        }
    }

    void tap(QPoint at)
    {
        QTest::touchEvent(&app.window, touchscreen.get()).press(0, at, &app.window).commit();
        QTest::touchEvent(&app.window, touchscreen.get()).release(0, at, &app.window).commit();
    }

    // What a player does on this frame: Fast Tap waits for its time to run out, Reaction Test
    // taps once the signal is green (and to carry on), Number Rush taps the next number every few frames.
    void play_a_frame()
    {
        ++frame;
        if (auto *reaction = qobject_cast<ReactionTestBoard *>(screen->get_game())) {
            // A tap also carries on after a false start, a miss or between reactions.
            const auto at = reaction->round().state();
            const bool go_shown = at == ReactionRound::State::GREEN && !reaction->round().is_go_pending();
            const bool carry_on = at == ReactionRound::State::TOO_SOON || at == ReactionRound::State::MISSED
                                  || at == ReactionRound::State::BETWEEN;
            if ((go_shown || carry_on) && frame % 45 == 0) {
                const QQuickItem *panel = reaction->signal_panel();
                tap(panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 2)).toPoint());
            }
        } else if (auto *rush = qobject_cast<NumberRushBoard *>(screen->get_game())) {
            if (frame % 10 == 0 && !rush->round().is_finished()) {
                const TileGrid *grid = rush->grid();
                const int slot = int(rush->round().layout().indexOf(rush->round().next_number()));
                tap(grid->mapToScene(grid->cell_rect(slot).center()).toPoint());
            }
        }
    }

    QString game;
    App app;
    std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};
    PlayScreen *screen = nullptr;
    qint64 now = 10'000'000;
    int frame = 0;
};

// The child's side of --peak-rss=WHAT: build, play, print the peak in kB.
int run_peak_child(const QString &what, QSize size)
{
    if (what == QLatin1String("bare")) {
        BareWindow bare(size);
        spin(500);
    } else {
        Round round(what, size);
        if (!round.run()) {
            const auto *reaction = qobject_cast<ReactionTestBoard *>(round.screen->get_game());
            std::fprintf(stderr, "round of %s did not end (play state %d, reaction state %d)\n", qPrintable(what),
                         int(round.screen->state()), reaction ? int(reaction->round().state()) : -1);
            return 1;
        }
    }
    std::printf("peak_kb %ld\n", peak_rss_kb());
    return 0;
}

QString size_text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QSize size_from(const QString &text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

double measure_child(const QString &what, QSize size)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak-rss=") + what, QStringLiteral("--size=") + size_text(size)});
    if (!child.waitForFinished(60'000) || child.exitCode() != 0)
        return 0;
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.lastIndexOf("peak_kb ");
    return at < 0 ? 0 : out.mid(at + 8).trimmed().toDouble();
}

// Turns of the bare window and each game at `size`, one fresh child each.
void BM_PeakRss(benchmark::State &state, const QStringList &targets, QSize size)
{
    for (auto _ : state) {
        std::map<std::string, std::vector<double>> &peaks = g_peak_kb[size_text(size).toStdString()];
        for (int turn = 0; turn < g_turns; ++turn) {
            for (const QString &what : targets) {
                const double kb = measure_child(what, size);
                if (kb <= 0) {
                    state.SkipWithError("child failed");
                    return;
                }
                peaks[what.toStdString()].push_back(kb);
            }
        }
        for (const QString &what : targets)
            state.counters[(what + QStringLiteral("_MB")).toStdString()] =
                bench::spread_of(peaks[what.toStdString()]).median / 1024.0;
    }
}

void register_benchmarks()
{
    QList<benchmark::internal::Benchmark *> idle{benchmark::RegisterBenchmark("BM_IdleBareWindow", BM_IdleBareWindow)};
    for (const RegisteredScreens::Entry &entry : RegisteredScreens::all()) {
        idle << benchmark::RegisterBenchmark(("BM_IdleScreen/" + entry.id).toStdString().c_str(),
                                             [entry](benchmark::State &state) { BM_IdleRegistered(state, entry); });
    }
    idle << benchmark::RegisterBenchmark("BM_IdleNewBestResults", BM_IdleNewBestResults)
         << benchmark::RegisterBenchmark("BM_IdlePausedRound", BM_IdlePausedRound);
    for (auto *bench : idle)
        bench->Iterations(1)->Unit(benchmark::kMillisecond);
    QStringList targets{QStringLiteral("bare")};
    for (const QString &id : GameRegistry::ids()) {
        if (GameRegistry::is_playable(id))
            targets << id;
    }
    for (QSize size : g_sizes) {
        benchmark::RegisterBenchmark(("BM_PeakRss/" + size_text(size)).toStdString().c_str(),
                                     [targets, size](benchmark::State &state) { BM_PeakRss(state, targets, size); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

void print_summary()
{
    std::printf("\nidle over %d s (goal: 0 frames but where a screen moves by design), each against the bare "
                "window:\n",
                IDLE_MS / 1000);
    const Idle floor = g_idle.count("bare window") ? g_idle["bare window"] : Idle{};
    for (const auto &[name, idle] : g_idle) {
        if (name == "bare window")
            continue;
        const QString goal = idle.moves.isEmpty()
                                 ? (idle.frames == 0 ? QStringLiteral("") : QStringLiteral("  NOT MET"))
                                 : QStringLiteral("  (moves: %1)").arg(idle.moves);
        std::printf("  %-24s %5d frames  %5.1f %% CPU  (bare window: %d frames, %.1f %% CPU; %d frames coming up)%s\n",
                    name.c_str(), idle.frames, idle.cpu_percent, floor.frames, floor.cpu_percent, idle.settle_frames,
                    qPrintable(goal));
    }
    for (QSize size : g_sizes) {
        std::map<std::string, std::vector<double>> &peaks = g_peak_kb[size_text(size).toStdString()];
        const std::vector<double> &bare = peaks["bare"];
        std::vector<double> bare_mb;
        for (double kb : bare)
            bare_mb.push_back(kb / 1024);
        const bench::Spread floor = bench::spread_of(bare_mb);
        std::printf("\npeak RSS after a whole round at %s over %zu turns (floor: the bare window, %.1f / %.1f / %.1f MB):\n",
                    qPrintable(size_text(size)), bare.size(), floor.min, floor.median, floor.max);
        bench::print_figure_header("the bare window's peak in the same turn");
        for (const auto &[name, kb] : peaks) {
            if (name == "bare")
                continue;
            std::vector<double> mb;
            for (double value : kb)
                mb.push_back(value / 1024);
            bench::print_figure(name.c_str(), bench::spread_of(mb), "MB", bench::spread_of(bench::paired_ratios(kb, bare)),
                                2.0);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QSize size{540, 960};
    QString peak_of;
    // Our own options are taken out before Google Benchmark reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--peak-rss=", 11) == 0) {
            peak_of = QString::fromLocal8Bit(argv[i] + 11);
        } else if (std::strncmp(argv[i], "--size=", 7) == 0) {
            size = size_from(QString::fromLatin1(argv[i] + 7));
        } else if (std::strncmp(argv[i], "--turns=", 8) == 0) {
            g_turns = std::max(1, std::atoi(argv[i] + 8));
        } else if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            g_sizes.clear();
            for (const QString &part : QString::fromLatin1(argv[i] + 8).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (!size_from(part).isEmpty())
                    g_sizes << size_from(part);
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (!peak_of.isEmpty())
        return run_peak_child(peak_of, size.isEmpty() ? QSize(540, 960) : size);
    register_benchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_summary();
    return 0;
}

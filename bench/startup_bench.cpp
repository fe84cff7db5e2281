// Start-up to the first presented frame that shows the requested screen (not only the backdrop
// behind a screen that has yet to fade in): the game on its home screen and on the play screen,
// and a first-ever start (a fresh data folder and an empty picture cache), against a bare Qt
// Quick window of one text built by the same build at the same size. Each start is a fresh
// process; the cases take turns (interleaved, so a busy machine slows them alike), and each
// ratio is taken against the bare window's start of the same turn. A breakdown follows: the
// time until the first frame begins (the process, the engine, the services and the first
// screen built) and the time the shown frame takes from its synchronisation to its presenting,
// each beside the bare window's of the same turn.
//
//   bench_startup [--sizes=540x960,1080x1920,2160x3840] [--rounds=30] [benchmark options]
#include "support/spread.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using zk::bench::Spread;
using zk::bench::spread_of;

qint64 monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start
{
    double first_frame_ms = -1;
    double visible_ms = -1;
    // Until the first frame's synchronisation begins.
    double built_ms = -1;
    // The shown frame, from the start of its synchronisation to its presenting.
    double drawn_ms = -1;
};

// One start of the probe with `arguments`, its picture cache in `cache_home`.
Start start_once(const QStringList &arguments, const QString &cache_home)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache_home);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 begin = monotonic_ns();
    child.start(QStringLiteral(ZK_STARTUP_CHILD), arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> stamps = child.readAllStandardOutput().trimmed().split(' ');
    if (stamps.size() != 4)
        return {};
    const auto since = [begin](const QByteArray &stamp) { return double(stamp.toLongLong() - begin) / 1e6; };
    return {since(stamps[0]), since(stamps[1]), since(stamps[2]), since(stamps[1]) - since(stamps[3])};
}

struct Case
{
    std::string name;
    QStringList arguments;
    // A fresh data folder and picture cache at every start.
    bool first_ever = false;
    std::vector<double> first_frame_ms;
    std::vector<double> visible_ms;
    std::vector<double> built_ms;
    std::vector<double> drawn_ms;
};

QStringList game(const QString &data_dir, QSize size, const QStringList &more = {})
{
    return QStringList{QStringLiteral("--data-dir"), data_dir, QStringLiteral("--size"),
                       QStringLiteral("%1x%2").arg(size.width()).arg(size.height())}
        + more;
}

std::vector<double> valid(const std::vector<double> &values)
{
    std::vector<double> kept;
    for (double value : values) {
        if (value > 0)
            kept.push_back(value);
    }
    return kept;
}

struct SizeRun
{
    QSize size;
    std::vector<Case> cases;
};

std::vector<std::unique_ptr<SizeRun>> &runs()
{
    static std::vector<std::unique_ptr<SizeRun>> all;
    return all;
}

void replay(benchmark::State &state, const Case *start)
{
    const std::vector<double> times = valid(start->visible_ms);
    std::size_t next = 0;
    for (auto _ : state) {
        if (times.empty()) {
            state.SkipWithError("the process did not present a frame that shows its screen");
            break;
        }
        state.SetIterationTime(times[next++ % times.size()] / 1e3);
    }
    state.counters["median_ms"] = spread_of(times).median;
}

void measure(SizeRun &run, int rounds, const QString &warm_data, const QString &warm_cache)
{
    const QString size = QStringLiteral("%1x%2").arg(run.size.width()).arg(run.size.height());
    const QStringList bare{QStringLiteral("--bare"), QStringLiteral("--size"), size};
    run.cases = {
        {"bare window", bare, false, {}, {}, {}, {}},
        {"home", game(warm_data, run.size), false, {}, {}, {}, {}},
        {"play (Fast Tap)",
         game(warm_data, run.size,
              {QStringLiteral("--open"), QStringLiteral("play"), QStringLiteral("--game"), QStringLiteral("fast_tap"),
               QStringLiteral("--level"), QStringLiteral("0")}),
         false,
         {},
         {},
         {},
         {}},
        {"bare window, empty cache", bare, true, {}, {}, {}, {}},
        {"home, first-ever start", {}, true, {}, {}, {}, {}},
    };
    // One start of each first, unmeasured: the save file and the pictures are written and the
    // disk cache is warm.
    for (Case &start : run.cases) {
        if (!start.first_ever)
            start_once(start.arguments, warm_cache);
    }
    for (int round = 0; round < rounds; ++round) {
        for (Case &start : run.cases) {
            Start measured;
            if (start.first_ever) {
                QTemporaryDir data;
                QTemporaryDir cache;
                measured = start_once(start.arguments.isEmpty() ? game(data.path(), run.size) : start.arguments,
                                      cache.path());
            } else {
                measured = start_once(start.arguments, warm_cache);
            }
            // A failed start keeps its turn, so the pairs with the floor stay aligned.
            start.first_frame_ms.push_back(measured.first_frame_ms);
            start.visible_ms.push_back(measured.visible_ms);
            start.built_ms.push_back(measured.built_ms);
            start.drawn_ms.push_back(measured.drawn_ms);
        }
    }
}

void report(const SizeRun &run, int rounds, const char *platform)
{
    const bool gl = std::strcmp(platform, "xcb") == 0;
    const double warm_goal = gl ? 1.2 : 1.5;
    std::printf("\nstart-up at %dx%d on \"%s\", %d interleaved starts each, ms from starting the process:\n",
                run.size.width(), run.size.height(), platform, rounds);
    zk::bench::print_figure_header("the bare window's first frame, same size, same turn");
    const Case &bare = run.cases[0];
    const Case &bare_cold = run.cases[3];
    for (const Case &start : run.cases) {
        const Case &floor = start.first_ever ? bare_cold : bare;
        const bool big = run.size.width() >= 2160;
        const double goal = start.first_ever ? 2.0 : (big ? 2.0 : warm_goal);
        const std::string to_first = start.name + ": first frame";
        const std::string to_visible = start.name + ": screen shown";
        if (&start != &bare && &start != &bare_cold)
            zk::bench::print_figure(to_first.c_str(), spread_of(valid(start.first_frame_ms)), "ms",
                                    spread_of(zk::bench::paired_ratios(start.first_frame_ms, floor.visible_ms)), goal);
        zk::bench::print_figure(to_visible.c_str(), spread_of(valid(start.visible_ms)), "ms",
                                spread_of(zk::bench::paired_ratios(start.visible_ms, floor.visible_ms)),
                                &start == &bare || &start == &bare_cold ? 1.0 : goal);
    }
}

// The median of each turn's `values` less the floor's of the same turn.
double median_over(const std::vector<double> &values, const std::vector<double> &floor)
{
    std::vector<double> differences;
    for (std::size_t i = 0; i < std::min(values.size(), floor.size()); ++i) {
        if (values[i] > 0 && floor[i] > 0)
            differences.push_back(values[i] - floor[i]);
    }
    return spread_of(differences).median;
}

// Where the time of each start goes, beside the bare window's: no goal, a guide for the work.
void report_breakdown(const SizeRun &run)
{
    std::printf("\n%-40s %28s %28s\n", "where it goes (median ms, + over the floor)", "until the first frame begins",
                "shown frame, sync to present");
    const Case &bare = run.cases[0];
    const Case &bare_cold = run.cases[3];
    for (const Case &start : run.cases) {
        const Case &floor = start.first_ever ? bare_cold : bare;
        const Spread built = spread_of(valid(start.built_ms));
        const Spread drawn = spread_of(valid(start.drawn_ms));
        std::printf("%-40s %18.2f (%+7.2f) %18.2f (%+7.2f)\n", start.name.c_str(), built.median,
                    median_over(start.built_ms, floor.built_ms), drawn.median, median_over(start.drawn_ms, floor.drawn_ms));
    }
}

QList<QSize> sizes_from(const QString &text)
{
    QList<QSize> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList sides = part.split(QLatin1Char('x'));
        if (sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0)
            sizes << QSize(sides[0].toInt(), sides[1].toInt());
    }
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    QList<QSize> sizes{{540, 960}, {1080, 1920}, {2160, 3840}};
    int rounds = 30;
    // Our own options are taken out before Google Benchmark reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--sizes=", 8) == 0)
            sizes = sizes_from(QString::fromLatin1(argv[i] + 8));
        else if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    QTemporaryDir cache;
    for (QSize size : sizes) {
        runs().push_back(std::make_unique<SizeRun>());
        runs().back()->size = size;
        measure(*runs().back(), rounds, data.path() + QStringLiteral("/%1").arg(size.width()), cache.path());
    }
    for (const auto &run : runs()) {
        for (const Case &start : run->cases) {
            const std::string name = "BM_Start/" + std::to_string(run->size.width()) + "x"
                + std::to_string(run->size.height()) + "/" + start.name;
            benchmark::RegisterBenchmark(name.c_str(), &replay, &start)
                ->UseManualTime()
                ->Iterations(rounds)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (const auto &run : runs()) {
        report(*run, rounds, platform.isEmpty() ? "(default)" : platform.constData());
        report_breakdown(*run);
    }
    return 0;
}

// Start-up to the first presented frame: the game on its start screen and on the play screen,
// against a bare Qt Quick window built by the same build, each a fresh process started in turn
// (interleaved, so a busy machine slows all three alike) on the platform this runs on. The
// table gives means; the ratios below it compare medians.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int ROUNDS = 15;

qint64 monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Nanoseconds from starting the child to its first frame, or -1.
qint64 start_once(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 begin = monotonic_ns();
    child.start(QStringLiteral(ZK_STARTUP_CHILD), arguments);
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const qint64 presented = child.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? presented - begin : -1;
}

struct Case
{
    std::string name;
    QStringList arguments;
    std::vector<double> seconds;
};

std::vector<Case> &cases()
{
    static std::vector<Case> all;
    return all;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void replay(benchmark::State &state, const Case *start)
{
    std::size_t next = 0;
    for (auto _ : state) {
        if (start->seconds.empty()) {
            state.SkipWithError("the process did not present a frame");
            break;
        }
        state.SetIterationTime(start->seconds[next++ % start->seconds.size()]);
    }
    state.counters["median_ms"] = median(start->seconds) * 1e3;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    const QString dir = data.path();
    cases() = {
        {"BM_StartBareQuickWindow", {QStringLiteral("--bare")}, {}},
        {"BM_StartGameStartScreen", {QStringLiteral("--data-dir"), dir}, {}},
        {"BM_StartGamePlayScreen",
         {QStringLiteral("--data-dir"), dir, QStringLiteral("--open"), QStringLiteral("play"), QStringLiteral("--game"),
          QStringLiteral("fast_tap"), QStringLiteral("--level"), QStringLiteral("0")},
         {}},
    };
    // One start of each first, unmeasured: the save file is written and the disk cache warm.
    for (Case &start : cases())
        start_once(start.arguments);
    for (int round = 0; round < ROUNDS; ++round) {
        for (Case &start : cases()) {
            const qint64 ns = start_once(start.arguments);
            if (ns > 0)
                start.seconds.push_back(double(ns) / 1e9);
        }
    }
    for (const Case &start : cases())
        benchmark::RegisterBenchmark(start.name.c_str(), &replay, &start)
            ->UseManualTime()
            ->Iterations(ROUNDS)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bare = median(cases()[0].seconds);
    std::printf("\nstart-up to the first presented frame on \"%s\", medians of %d:\n",
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("(default)")).toUtf8().constData(), ROUNDS);
    for (const Case &start : cases())
        std::printf("%-28s %8.1f ms %8.2f x bare window (goal <= 1.5)\n", start.name.c_str(), median(start.seconds) * 1e3,
                    bare > 0 ? median(start.seconds) / bare : 0.0);
    return 0;
}

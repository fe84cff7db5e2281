// One full save of a realistic store against the floor: the same bytes written durably with raw
// POSIX calls (write, fsync, close, rename, directory fsync) in the same run.
#include "core/posix_file_system.h"
#include "services/save_manager.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

constexpr qint64 NOW = 1'800'000'000;

// A store a few weeks into play: every field away from its default.
void fill(zk::SaveManager &store)
{
    const QVariantMap values{
        {QStringLiteral("sound_enabled"), false},
        {QStringLiteral("fast_tap_best"), 87},
        {QStringLiteral("reaction_best_ms"), 231},
        {QStringLiteral("number_rush_best_score"), 812},
        {QStringLiteral("number_rush_best_time_ms"), 18'340},
        {QStringLiteral("number_rush_best_mistakes"), 2},
        {QStringLiteral("games_played"), 1342},
        {QStringLiteral("fast_tap_stars"), QStringLiteral("33323332213332")},
        {QStringLiteral("reaction_test_stars"), QStringLiteral("3322211")},
        {QStringLiteral("number_rush_stars"), QStringLiteral("3333333333332")},
        {QStringLiteral("fast_tap_unlocked"), 15},
        {QStringLiteral("reaction_test_unlocked"), 8},
        {QStringLiteral("number_rush_unlocked"), 14},
        {QStringLiteral("nickname"), QStringLiteral("Ace Pilot")},
        {QStringLiteral("avatar"), 7},
        {QStringLiteral("xp"), 48'210},
        {QStringLiteral("badges"), QStringLiteral("first_round,rounds_10,all_games,first_star,three_stars,rounds_50,tap_50,sharer")},
        {QStringLiteral("shares"), 12},
        {QStringLiteral("fast_tap_rounds"), 611},
        {QStringLiteral("reaction_test_rounds"), 402},
        {QStringLiteral("number_rush_rounds"), 329},
    };
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.set_value(it.key(), it.value());
}

void store_save(benchmark::State &state)
{
    QTemporaryDir dir;
    zk::PosixFileSystem fs;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    fill(store);
    for (auto _ : state) {
        if (!store.save_data())
            state.SkipWithError("save failed");
    }
}

void raw_floor(benchmark::State &state)
{
    QTemporaryDir dir;
    zk::PosixFileSystem fs;
    QByteArray bytes;
    {
        zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
        fill(store);
        QFile file(store.path());
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no save file");
            return;
        }
        bytes = file.readAll();
    }
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("save.cfg")));
    const QByteArray temporary = path + ".tmp";
    const QByteArray directory = QFile::encodeName(dir.path());
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temporary.constData(), path.constData()) == 0;
        const int dir_fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && dir_fd >= 0 && ::fsync(dir_fd) == 0;
        ok = ::close(dir_fd) == 0 && ok;
        if (!ok)
            state.SkipWithError("raw write failed");
    }
    state.counters["bytes"] = double(bytes.size());
}

BENCHMARK(store_save)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(raw_floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the median of each benchmark so the ratio can be printed after the table.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double store = reporter.medians["store_save"];
    const double floor = reporter.medians["raw_floor"];
    if (store > 0 && floor > 0)
        std::printf("save vs floor: %.1f us vs %.1f us = %.2fx (goal <= 1.5x)\n", store, floor, store / floor);
    benchmark::Shutdown();
    return 0;
}

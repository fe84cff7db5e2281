// Recording one finished ladder round (level result, then profile round) against its floor: the
// two full saves that the round must cost anyway, in the same run on the same store. On an
// in-memory file system the difference is the recorders' own work; on the real disk the ratio is
// what a player waits for beyond the durable writes.
#include "core/file_system.h"
#include "core/posix_file_system.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"

#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Times the recording of one round through ProgressRecorder and, as its floor, two plain save_data
// calls on a store filled alike. Two benchmarks do this over files kept in memory; a third does
// both in turns on the real disk and hands its medians out as counters. The stores read a fixed
// clock, so the date does not differ between passes. MedianReporter picks up medians and counters
// while the table is printed, and main turns them into a difference and a ratio once the runs are
// over.
constexpr qint64 NOW = 1'800'000'000;

// Keeps the last file written in memory; every call succeeds.
class MemoryFileSystem : public zk::FileSystem
{
public:
    int make_dirs(const QByteArray &) override { return 0; }
    int open_dir(const QByteArray &, int &dir) override
    {
        // The descriptors 3 to 6 are made up and stand for nothing open. The methods ignore them,
        // so files of every directory share one set of names.
        dir = 3;
        return 0;
    }
    int open_sub_dir(int, const QString &, int &sub) override
    {
        sub = 4;
        return 0;
    }
    int check_private_dir(int) override { return 0; }
    int lock(int, const QString &, int &fd) override
    {
        fd = 5;
        return 0;
    }
    Status status(int, const QString &name) override
    {
        // A present file still reports zero in the last two fields, so the stored size cannot be
        // read from here.
        return Status{_files.contains(name) ? Entry::FILE : Entry::MISSING, 0, 0};
    }
    int read_capped(int, const QString &name, qint64, QByteArray &out) override
    {
        // The size cap is ignored, and an unknown name gives empty bytes with a return of 0; only
        // status() tells a missing file from an empty one.
        out = _files.value(name);
        return 0;
    }
    int open_write(int, const QString &name, int &fd) override
    {
        // write_all() gets just a descriptor, which it ignores, so the name is remembered here.
        // One file can be written at a time: opening a second sends later writes there.
        _open = name;
        // Truncates an old file and also creates a new entry, so a file that is opened but never
        // written to still exists, empty.
        _files[name].clear();
        fd = 6;
        return 0;
    }
    int write_all(int, const char *data, qint64 size) override
    {
        // Appends, so a file written in several pieces ends up whole; the clearing in open_write()
        // keeps passes from piling up.
        _files[_open].append(data, size);
        return 0;
    }
    int sync(int) override { return 0; }
    int close(int) override { return 0; }
    int rename(int, const QString &from, const QString &to) override
    {
        // Takes the old entry out and replaces whatever the target name held, as a POSIX rename
        // does. A missing source leaves an empty target.
        _files[to] = _files.take(from);
        return 0;
    }
    int link(int, const QString &from, const QString &to) override
    {
        // Stores the bytes by value, so the two names are independent afterwards: a later write to
        // one does not show in the other. That is why copy() can simply call this.
        _files[to] = _files.value(from);
        return 0;
    }
    int copy(int dir, const QString &from, const QString &to) override { return link(dir, from, to); }
    int sync_dir(int) override { return 0; }
    int remove(int, const QString &name) override
    {
        _files.remove(name);
        return 0;
    }

private:
    QHash<QString, QByteArray> _files;
    QString _open;
};

// A store well into play, so the badge and star walks see full stars texts and earned badges.
void fill(zk::SaveManager &store)
{
    const QVariantMap values{
        {QStringLiteral("games_played"), 1342},
        {QStringLiteral("fast_tap_stars"), QStringLiteral("33323332213332")},
        {QStringLiteral("reaction_test_stars"), QStringLiteral("3322211")},
        {QStringLiteral("number_rush_stars"), QStringLiteral("3333333333332")},
        {QStringLiteral("fast_tap_unlocked"), 15},
        {QStringLiteral("xp"), 48'210},
        {QStringLiteral("badges"), QStringLiteral("first_round,rounds_10,all_games,first_star,three_stars,rounds_50")},
        {QStringLiteral("fast_tap_rounds"), 611},
        {QStringLiteral("reaction_test_rounds"), 402},
        {QStringLiteral("number_rush_rounds"), 329},
    };
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.set_value(it.key(), it.value());
}

void record_round(benchmark::State &state, zk::FileSystem &fs)
{
    // Declared before the store, so it is destroyed after it; the store is given this path even
    // when the files live in memory.
    QTemporaryDir dir;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    zk::ProgressRecorder progress(store);
    // Filling happens before the timed loop, so its cost is not part of the figure.
    fill(store);
    const QVariantMap result{{"game_id", "fast_tap"}, {"score", 52}, {"level", 7}, {"stars", 2}};
    for (auto _ : state) {
        // A fresh copy in each pass, so that what the recorder adds in one pass is not carried
        // into the next.
        QVariantMap merged = result;
        // The level result must be recorded first: the map it returns is merged into the one the
        // profile round receives, and its values replace those under the same key.
        merged.insert(progress.record_level_result("fast_tap", 7, 2));
        benchmark::DoNotOptimize(progress.record_profile_round("fast_tap", merged));
    }
}

void round_recording(benchmark::State &state)
{
    // Made anew for each call of the benchmark function, so a repetition does not start from the
    // files of the one before.
    MemoryFileSystem fs;
    record_round(state, fs);
}

void save_twice(benchmark::State &state, zk::FileSystem &fs)
{
    QTemporaryDir dir;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    fill(store);
    for (auto _ : state) {
        // The second save runs only if the first succeeded; a pass that counts always holds two
        // saves.
        if (!store.save_data() || !store.save_data())
            state.SkipWithError("save failed");
    }
}

void two_saves_floor(benchmark::State &state)
{
    MemoryFileSystem fs;
    save_twice(state, fs);
}

// On the real disk the two are interleaved, one round then two saves, so that the load of the
// moment falls on both alike; the figures are the medians of the single measurements.
void on_disk_interleaved(benchmark::State &state)
{
    QTemporaryDir dir;
    zk::PosixFileSystem fs;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    zk::ProgressRecorder progress(store);
    fill(store);
    const QVariantMap result{{"game_id", "fast_tap"}, {"score", 52}, {"level", 7}, {"stars", 2}};
    // One entry per pass in each vector; both hold 300 values at the end, from the fixed iteration
    // count below.
    std::vector<double> rounds;
    std::vector<double> floors;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        QVariantMap merged = result;
        merged.insert(progress.record_level_result("fast_tap", 7, 2));
        benchmark::DoNotOptimize(progress.record_profile_round("fast_tap", merged));
        // Ends the round and begins the floor with one reading, so no time between the two goes
        // uncounted.
        const auto t1 = Clock::now();
        if (!store.save_data() || !store.save_data())
            state.SkipWithError("save failed");
        const auto t2 = Clock::now();
        rounds.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        floors.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    auto median = [](std::vector<double> &v) {
        // Partly reorders the caller's vector, which is fine here because the order of the passes
        // no longer matters. For 300 values it picks index 150, the upper of the two middle ones.
        // An empty vector is not allowed.
        std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["round_us"] = median(rounds);
    state.counters["two_saves_us"] = median(floors);
}

// Reporting aggregates only still passes on the median, which MedianReporter looks for by name.
BENCHMARK(round_recording)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(two_saves_floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Needs no repetitions, since the benchmark takes its own medians over the 300 passes.
BENCHMARK(on_disk_interleaved)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Keeps the median of each benchmark so the ratio can be printed after the table.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians;
    // Keyed by the counter's name alone, so a later run with a counter of the same name overwrites
    // the earlier value.
    std::map<std::string, double> counters;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Single runs have an empty aggregate name and are passed over. The time comes in the
            // unit set at registration, microseconds here, which the text in main relies on.
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            for (const auto &[name, counter] : run.counters)
                counters[name] = counter.value;
        }
        // The base class still prints the table; without this call the console would show no
        // results.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Indexing a map with a missing key yields 0, as when a command-line filter leaves a benchmark
    // out; the check below then drops the line instead of printing a meaningless figure.
    const double round = reporter.medians["round_recording"];
    const double floor = reporter.medians["two_saves_floor"];
    if (round > 0 && floor > 0)
        std::printf("recorders' own work per round, in memory: %.1f us (round %.1f us - two saves %.1f us)\n",
                    round - floor, round, floor);
    const double disk_round = reporter.counters["round_us"];
    const double disk_floor = reporter.counters["two_saves_us"];
    // Example: a round of 1,100 us against saves of 1,000 us prints 1.10x, just within the goal.
    if (disk_round > 0 && disk_floor > 0)
        std::printf("round recording on disk vs two durable saves: %.1f us vs %.1f us = %.2fx (goal <= 1.1x)\n",
                    disk_round, disk_floor, disk_round / disk_floor);
    benchmark::Shutdown();
    return 0;
}

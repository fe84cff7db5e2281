// One full save of a realistic store against the floor: the same bytes written durably with raw
// POSIX calls (write, fsync, close, rename, directory fsync) in the same run.
#include "core/posix_file_system.h"
#include "services/save_manager.h"
#include "core/save_key.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <vector>
#include <unistd.h>

namespace {

// Measures save_data on a filled store and, as the floor, the plain system calls that make the
// same bytes durable. The floor takes its bytes from the store's own file, so fill() has to come
// first. Both are run as ordinary benchmarks, and print_paired_ratio then times them again in
// alternation and prints the ratio of their medians. All stores get the same values and the same
// fixed clock.
constexpr qint64 NOW = 1'800'000'000;

// A full history: 50 rounds over the last weeks, `values` made from the round's index.
QString full_history(QString (*values)(int))
{
    QStringList entries;
    // Entries run from index 0 to 49 with the first number rising by one: the Fast Tap history
    // begins "20790:40 20791:41".
    for (int i = 0; i < 50; ++i)
        entries << QStringLiteral("%1:%2").arg(20'790 + i).arg(values(i));
    return entries.join(QLatin1Char(' '));
}

// A store a few weeks into play: every field away from its default, every history full.
void fill(zk::SaveManager &store)
{
    // The histories agree with the bests: Fast Tap's values 40 + i % 48 peak at 87 for i = 47,
    // which is its best, and the reaction values start at 231, its best, and never go below it.
    const QVariantMap values{
        {zk::save_key::SOUND_ENABLED, false},
        {QStringLiteral("fast_tap_best"), 87},
        {QStringLiteral("reaction_best_ms"), 231},
        {QStringLiteral("number_rush_best_score"), 812},
        {QStringLiteral("number_rush_best_time_ms"), 18'340},
        {QStringLiteral("number_rush_best_mistakes"), 2},
        {zk::save_key::ROUNDS_PLAYED, 1342},
        {QStringLiteral("fast_tap_stars"), QStringLiteral("33323332213332")},
        {QStringLiteral("reaction_test_stars"), QStringLiteral("3322211")},
        {QStringLiteral("number_rush_stars"), QStringLiteral("3333333333332")},
        {QStringLiteral("fast_tap_unlocked"), 15},
        {QStringLiteral("reaction_test_unlocked"), 8},
        {QStringLiteral("number_rush_unlocked"), 14},
        {zk::save_key::NICKNAME, QStringLiteral("Ace Pilot")},
        {zk::save_key::AVATAR, 7},
        {zk::save_key::XP, 48'210},
        {zk::save_key::BADGES, QStringLiteral("first_round,rounds_10,all_games,first_star,three_stars,rounds_50,tap_50,sharer")},
        {zk::save_key::SHARES, 12},
        {QStringLiteral("fast_tap_rounds"), 611},
        {QStringLiteral("reaction_test_rounds"), 402},
        {QStringLiteral("number_rush_rounds"), 329},
        {QStringLiteral("fast_tap_history"), full_history([](int i) { return QString::number(40 + i % 48); })},
        {QStringLiteral("reaction_test_history"), full_history([](int i) { return QString::number(231 + i * 7 % 190); })},
        {QStringLiteral("number_rush_history"), full_history([](int i) {
             // Gives "640/29870/0" for the first round and "787/19531/1" for the last (i = 49), so
             // the scores stay under the best of 812 and the times above the best of 18,340.
             return QStringLiteral("%1/%2/%3").arg(640 + i * 3).arg(29'870 - i * 211).arg(i % 4);
         })},
    };
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.set_value(it.key(), it.value());
}

void store_save(benchmark::State &state)
{
    QTemporaryDir dir;
    zk::PosixFileSystem fs;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    // Done outside the loop, so the timed part is the save alone.
    fill(store);
    for (auto _ : state) {
        if (!store.save_data())
            state.SkipWithError("save failed");
    }
}

// The floor: the same bytes made durable with nothing but the system calls.
bool raw_write(const QByteArray &bytes, const QByteArray &path, const QByteArray &temporary, const QByteArray &directory)
{
    // Writes to a temporary name first, so the file under the final name is replaced whole by the
    // rename. O_TRUNC lets each pass reuse a leftover temporary file.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A write that takes fewer bytes than asked counts as a failure; it is not continued.
    bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ok = ok && ::fsync(fd) == 0;
    // The call stands before "&& ok" so that the file is closed even when the write or the sync
    // failed; the other way round, the descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    // Comes after the fsync, so the final name never points at data that has not been synced.
    ok = ok && ::rename(temporary.constData(), path.constData()) == 0;
    const int dir_fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is a change to the directory, so it is durable only once the directory itself has
    // been synced.
    ok = ok && dir_fd >= 0 && ::fsync(dir_fd) == 0;
    ok = ::close(dir_fd) == 0 && ok;
    return ok;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, not an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void raw_floor(benchmark::State &state)
{
    QTemporaryDir dir;
    zk::PosixFileSystem fs;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    fill(store);
    const QByteArray bytes = file_bytes(store.path());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("save.cfg")));
    // In the same directory as the target, because rename() does not work across file systems.
    const QByteArray temporary = path + ".tmp";
    const QByteArray directory = QFile::encodeName(dir.path());
    for (auto _ : state) {
        if (!raw_write(bytes, path, temporary, directory))
            state.SkipWithError("raw write failed");
    }
    // Shows how many bytes each pass wrote, so that the two benchmarks can be compared at a known
    // size.
    state.counters["bytes"] = double(bytes.size());
}

BENCHMARK(store_save)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(raw_floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

double median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's order is kept. The vector must not be empty; an even
    // count gives the upper of the two middle values.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Alternates the two writes so both meet the same disk; the separate runs above can land in
// different moments of other I/O on the machine.
void print_paired_ratio(int pairs)
{
    QTemporaryDir dir;
    zk::PosixFileSystem fs;
    zk::SaveManager store(dir.path(), [] { return NOW; }, fs);
    fill(store);
    const QByteArray bytes = file_bytes(store.path());
    // A name of its own in the store's directory: both writes then sync the same directory on the
    // same disk.
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("floor.cfg")));
    const QByteArray temporary = path + ".tmp";
    const QByteArray directory = QFile::encodeName(dir.path());
    std::vector<double> store_us;
    std::vector<double> floor_us;
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < pairs; ++i) {
        const auto t0 = Clock::now();
        store.save_data();
        // One reading ends the save and begins the raw write, so the two times lie back to back.
        const auto t1 = Clock::now();
        raw_write(bytes, path, temporary, directory);
        const auto t2 = Clock::now();
        store_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        floor_us.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double s = median(store_us);
    const double f = median(floor_us);
    // A ratio of medians, not a median of ratios: 1,500 us against 1,000 us prints 1.50x, which
    // just meets the goal.
    std::printf("save vs floor, median of %d alternating pairs of %lld bytes: %.1f us vs %.1f us = %.2fx (goal <= 1.5x)\n",
                pairs, qint64(bytes.size()), s, f, s / f);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // An odd number of pairs, so the median is a true middle value: index 150 of 301.
    print_paired_ratio(301);
    benchmark::Shutdown();
    return 0;
}

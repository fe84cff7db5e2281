// Cost of one press and one frame update of each round, next to an empty call through a
// function pointer measured in the same run.
#include "games/fast_tap/fast_tap_round.h"
#include "games/number_rush/number_rush_round.h"
#include "games/reaction_test/reaction_round.h"

#include "empty_call_floor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace zk;

namespace {

// Drives each round with made-up times, so the figures hold the round's own work and no reading of
// a real clock. Times reach a round in two ways: as an argument of the call, or through
// read_fake_now, which returns this shared variable. Only the Number Rush frame benchmark moves
// the variable on, and it is never set back, so a later benchmark may start from a value above 0.
qint64 fake_now = 0;
qint64 read_fake_now() { return fake_now; }

void BM_FastTapPress(benchmark::State &state)
{
    FastTapRound round(&read_fake_now);
    round.start();
    // The time stands still, so any number of passes can press without moving the round towards
    // its end.
    const qint64 t = 1'000'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(round.touch_down(0, true, t));
        // Releases the same finger id, so that the next pass is a new press.
        round.touch_up(0);
    }
}
BENCHMARK(BM_FastTapPress);

void BM_FastTapFrame(benchmark::State &state)
{
    FastTapRound round(&read_fake_now);
    round.start();
    qint64 t = 0;
    for (auto _ : state) {
        round.update(t);
        benchmark::DoNotOptimize(round.remaining_usec(t));
        // Steps one frame of 60 Hz and wraps below the round's length, so the time passed in
        // always lies inside the round.
        t = (t + 16'667) % FastTapRound::DURATION_USEC;
    }
}
BENCHMARK(BM_FastTapFrame);

// Alternates a false start and the retry tap that draws a new wait (delay and fake flashes).
void BM_ReactionTap(benchmark::State &state)
{
    ReactionRound round({{QStringLiteral("fake_flash"), true}, {QStringLiteral("fake_count"), 3}},
                        &read_fake_now, 1);
    round.start();
    qint64 t = 0;
    for (auto _ : state) {
        // Each tap comes 600 ms after the last, so time only moves forward for the round.
        t += 600'000;
        benchmark::DoNotOptimize(round.tap(true, t));
    }
}
BENCHMARK(BM_ReactionTap);

void BM_ReactionFrame(benchmark::State &state)
{
    ReactionRound round({{QStringLiteral("fake_flash"), true}}, &read_fake_now, 1);
    round.start();
    const qint64 t = 1'000'000;
    for (auto _ : state) {
        round.update(t);
        benchmark::DoNotOptimize(round.is_fake_flash_showing(t));
    }
}
BENCHMARK(BM_ReactionFrame);

// Correct taps through whole rounds of 20 tiles; each 20th tap's restart is included.
void BM_NumberRushTap(benchmark::State &state)
{
    NumberRushRound round({}, &read_fake_now, 1);
    round.shuffle_layout();
    round.start();
    for (auto _ : state) {
        // A finished round has to be started again before the next tap; the layout is not
        // reshuffled for it.
        if (round.is_finished())
            round.start();
        benchmark::DoNotOptimize(round.tap_number(round.next_number(), 1'000'000));
    }
}
BENCHMARK(BM_NumberRushTap);

void BM_NumberRushFrame(benchmark::State &state)
{
    NumberRushRound round({}, &read_fake_now, 1);
    round.start();
    for (auto _ : state) {
        // Moves the shared clock by one frame first, so that elapsed_usec() has a new time to work
        // from.
        fake_now += 16'667;
        benchmark::DoNotOptimize(round.score());
        benchmark::DoNotOptimize(round.elapsed_usec());
    }
}
BENCHMARK(BM_NumberRushFrame);

void BM_NumberRushReshuffle(benchmark::State &state)
{
    // Uses 36 tiles, more than the 20 of the tap benchmark; the round is never started, as only
    // the layout is measured.
    NumberRushRound round({{QStringLiteral("tiles"), 36}}, &read_fake_now, 1);
    for (auto _ : state) {
        round.shuffle_layout();
        benchmark::DoNotOptimize(round.layout().constData());
    }
}
BENCHMARK(BM_NumberRushReshuffle);


} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, because the reporter gathers its figures while the benchmarks report.
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}

// How closely the recorded reaction follows the true moment of a press, over 1,000 presses
// stamped at known moments after the presented go frame and handed to the whole app where the
// platform hands events to Qt. The floor is the platform's own rounding: each stamp loses the
// microseconds of its millisecond, measured on the same presses. The goal is an error centred on
// zero and never more than half a millisecond either way.
#include "app/app_modules.h"
#include "../tests/support/reaction_timing_rig.h"
#include "support/gui_benchmarks.h"
#include "support/spread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int PRESSES = 1000;
// Level 12 asks for five reactions, so a round holds several presses.
constexpr int LEVEL = 12;

void BM_ReactionTimingError(benchmark::State &state)
{
    // Before, at and soon after the go frame (false starts), and valid reactions; the microsecond
    // parts walk through a whole millisecond.
    const qint64 delays_ms[] = {-5, 0, 1, 7, 150, 333, 999, 212, 268};
    // Outlives the loop: the reporter reads the reason after the benchmark has returned.
    static QByteArray failure;
    for (auto _ : state) {
        ReactionTimingRig rig(LEVEL);
        double sum_abs = 0;
        double sum_signed = 0;
        double sum_floor = 0;
        qint64 worst = 0;
        int presses = 0;
        int recorded = 0;
        std::vector<double> errors_us;
        std::vector<double> of_half_ms;
        for (int i = 0; i < PRESSES; ++i) {
            const std::optional<qint64> go = rig.await_go();
            if (!go) {
                failure = rig.why.toUtf8();
                state.SkipWithError(failure.constData());
                return;
            }
            const qint64 delay = delays_ms[i % std::size(delays_ms)] * 1000 + (i * 379) % 1000;
            const qint64 at = *go + delay;
            const std::optional<ReactionTimingRig::Reading> reading = rig.press(*go, at);
            if (!reading) {
                failure = rig.why.toUtf8();
                state.SkipWithError(failure.constData());
                return;
            }
            sum_signed += double(reading->error_usec());
            const qint64 error = std::llabs(reading->error_usec());
            sum_abs += double(error);
            sum_floor += double(at - (at / 1000) * 1000);
            worst = std::max(worst, error);
            errors_us.push_back(double(error));
            of_half_ms.push_back(double(error) / 500.0);
            recorded += reading->recorded ? 1 : 0;
            ++presses;
        }
        state.counters["presses"] = presses;
        state.counters["recorded"] = recorded;
        state.counters["mean_error_us"] = sum_abs / presses;
        state.counters["mean_signed_error_us"] = sum_signed / presses;
        state.counters["worst_error_us"] = double(worst);
        state.counters["stamp_rounding_us"] = sum_floor / presses;
        state.counters["unpresented_goes"] = rig.unpresented_goes;
        std::printf("\n%s: %d presses (%d recorded), mean error %.1f us (signed %+.1f us), worst %lld us; "
                    "the stamps' own rounding %.1f us on average (x %.2f)\n",
                    qPrintable(rig.graphics_api()), presses, recorded, sum_abs / presses, sum_signed / presses,
                    qlonglong(worst), sum_floor / presses, sum_abs / sum_floor);
        zk::bench::print_figure_header("half a millisecond");
        // Against a fixed half millisecond: a press read exactly is a ratio of 0, which paired_ratios would drop.
        zk::bench::print_figure("reaction error, |recorded - true|", zk::bench::spread_of(errors_us), "us",
                                zk::bench::spread_of(of_half_ms), 1.0, zk::bench::GoalOn::WORST);
    }
}
BENCHMARK(BM_ReactionTimingError)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    zk::bench::run_gui_benchmarks(argc, argv);
    return 0;
}

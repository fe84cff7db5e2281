#pragma once

// The floor of the micro-benchmarks: an empty call through a function pointer, measured in the
// same run, and a reporter that prints every benchmark as a multiple of it after the usual table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace zk::bench {

inline void empty_function() {}

inline void BM_EmptyCall(benchmark::State &state)
{
    void (*fn)() = &empty_function;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fn);
        fn();
    }
}
BENCHMARK(BM_EmptyCall);

// Keeps each benchmark's time per iteration in nanoseconds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ns;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const double unit = run.time_unit == benchmark::kMillisecond   ? 1e6
                                : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                                           : 1.0;
            ns[run.benchmark_name()] = run.GetAdjustedRealTime() * unit;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "operation, ns, x empty call"; nothing when the floor was not run (a filter left it out).
    void print_ratios() const
    {
        const auto base = ns.find("BM_EmptyCall");
        if (base == ns.end() || base->second <= 0)
            return;
        std::printf("\n%-30s %12s %12s\n", "operation", "ns", "x empty call");
        for (const auto &[name, value] : ns)
            std::printf("%-30s %12.1f %12.1f\n", name.c_str(), value, value / base->second);
    }
};

} // namespace zk::bench

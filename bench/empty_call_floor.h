#pragma once

// The floor of the micro-benchmarks: an empty call through a function pointer, measured in the
// same run, and a reporter that prints every benchmark as a multiple of it after the usual table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// Keeps each benchmark's time per iteration in nanoseconds and prints each one as a multiple of
// its floor: the floors named with against(), or the empty call for every benchmark when none was.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ns;

    // Prints `name` as a multiple of `floor`, a benchmark of the same run doing the plain version
    // of the same work.
    void against(const std::string &name, const std::string &floor) { _floors.emplace_back(name, floor); }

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

    // Prints "operation, ns, floor, x floor"; a pair whose benchmarks were not run (a filter left
    // them out) is left out.
    void print_ratios() const
    {
        std::vector<std::pair<std::string, std::string>> pairs = _floors;
        if (pairs.empty()) {
            for (const auto &entry : ns)
                pairs.emplace_back(entry.first, "BM_EmptyCall");
        }
        bool header = false;
        for (const auto &[name, floor] : pairs) {
            const auto value = ns.find(name);
            const auto base = ns.find(floor);
            if (value == ns.end() || base == ns.end() || base->second <= 0)
                continue;
            if (!header) {
                std::printf("\n%-52s %12s  %-52s %8s\n", "operation", "ns", "floor", "x floor");
                header = true;
            }
            std::printf("%-52s %12.1f  %-52s %8.2f\n", name.c_str(), value->second, floor.c_str(),
                        value->second / base->second);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> _floors;
};

} // namespace zk::bench

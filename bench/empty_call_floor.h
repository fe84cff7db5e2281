#pragma once

// The floor of the micro-benchmarks: an empty call through a function pointer, measured in the
// same run, and a reporter that prints every benchmark as a multiple of it after the usual table.
#include "support/times_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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

// Prints each benchmark as a multiple of its floor: the floors named with against(), or the empty
// call for every benchmark when none was.
class RatioReporter : public TimesReporter
{
public:
    // Prints `name` as a multiple of `floor`, a benchmark of the same run doing the plain version
    // of the same work.
    void against(const std::string &name, const std::string &floor) { _floors.emplace_back(name, floor); }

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

#pragma once

// The spread of repeated measurements, and ratios against a floor measured beside them.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace zk::bench {

struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread spread_of(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double middle = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), middle, values.back()};
}

// Each measurement over the floor measured in the same turn, so a machine that is busy for a
// while slows both alike; both lists must come from the same interleaved turns.
inline std::vector<double> paired_ratios(const std::vector<double> &values, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(values.size(), floor.size()); ++i) {
        if (floor[i] > 0 && values[i] > 0)
            ratios.push_back(values[i] / floor[i]);
    }
    return ratios;
}

// Which of a spread a goal holds for: the typical case, or every case.
enum class GoalOn { MEDIAN, WORST };

// One line of a figure: its spread in `unit`, then the spread of its ratio to the floor and the goal.
inline void print_figure(const char *name, const Spread &value, const char *unit, const Spread &ratio, double goal,
                         GoalOn on = GoalOn::MEDIAN)
{
    const double judged = on == GoalOn::MEDIAN ? ratio.median : ratio.max;
    std::printf("%-40s %9.2f %9.2f %9.2f %-3s  x %5.2f %5.2f %5.2f  (goal: %s <= %.2f)%s\n", name, value.min,
                value.median, value.max, unit, ratio.min, ratio.median, ratio.max,
                on == GoalOn::MEDIAN ? "median" : "max", goal, judged <= goal ? "" : "  NOT MET");
}

inline void print_figure_header(const char *floor)
{
    std::printf("%-40s %9s %9s %9s %-3s  %-19s\n", "", "min", "median", "max", "", "ratio to floor");
    std::printf("%-40s (floor: %s)\n", "", floor);
}

} // namespace zk::bench

#pragma once

// The main of a benchmark that needs a GUI application.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace zk::bench {

// Runs the benchmarks the command line names inside a GUI application that lives as long as they
// run, reporting through `reporter` when one is given (the console's table otherwise).
inline void run_gui_benchmarks(int argc, char **argv, benchmark::BenchmarkReporter *reporter = nullptr)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
}

} // namespace zk::bench

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

/// A brief run, with DEEPWARD_BENCH_BRIEF set, only shows that every benchmark still runs to its
/// end, as the tests do: given `--benchmark_min_time=0` each makes one iteration, and one that
/// fixes its own count makes a tenth of it, which is enough for its own checks.
namespace BriefRun {

/// `count`, or a tenth of it in a brief run, at least one.
inline benchmark::IterationCount Iterations(benchmark::IterationCount count) {
    const bool isBrief = std::getenv("DEEPWARD_BENCH_BRIEF") != nullptr;
    return isBrief ? std::max<benchmark::IterationCount>(count / 10, 1) : count;
}

} // namespace BriefRun

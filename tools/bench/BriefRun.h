#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

/// A brief run, with DEEPWARD_BENCH_BRIEF set, only shows that every benchmark still runs to its
/// end, as the tests do: given `--benchmark_min_time=0` each makes one iteration, and one that
/// fixes its own count makes a tenth of it, which is enough for its own checks.
namespace BriefRun {

inline bool IsOn() {
    return std::getenv("DEEPWARD_BENCH_BRIEF") != nullptr;
}

/// `count`, or a tenth of it in a brief run, at least one.
inline benchmark::IterationCount Iterations(benchmark::IterationCount count) {
    return IsOn() ? std::max<benchmark::IterationCount>(count / 10, 1) : count;
}

/// Through `Apply`, for a benchmark that sets no count but whose second iteration does other work
/// than its first, such as a request alike to one the service has already taken: two iterations in
/// a brief run.
inline void Twice(benchmark::internal::Benchmark* benchmark) {
    if (IsOn()) {
        benchmark->Iterations(2);
    }
}

} // namespace BriefRun

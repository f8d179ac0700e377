#pragma once

#include <cstddef>
#include <functional>

/// Work cut into parts that several threads take in turn, the calling thread among them, for a
/// large picture that would take one thread several milliseconds.
namespace Parallel {

/// Runs `part` once for each of `parts`, on up to `threads` threads, and returns when all are
/// done. The parts may run in any order. What a part throws comes back from here, once the others
/// are done; parts not begun by then are skipped.
void ForEach(std::size_t parts, int threads, const std::function<void(std::size_t)>& part);

} // namespace Parallel

#pragma once

/// Work for the end of a thread, for a library that keeps state for each thread that calls it
/// but frees it only for the threads that it made itself.
namespace ThreadEnd {

/// Calls `cleanUp` when the calling thread ends; once, however often it is asked for.
void Call(void (*cleanUp)());

} // namespace ThreadEnd

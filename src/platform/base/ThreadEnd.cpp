/*
 * Keeps a list of functions for each thread in a thread_local object, whose destructor calls them
 * when that thread ends, in the order they were first asked for.
 */
#include "platform/base/ThreadEnd.h"

#include <algorithm>
#include <vector>

namespace {

struct CleanUps {
    CleanUps() = default;
    CleanUps(const CleanUps&) = delete;
    CleanUps& operator=(const CleanUps&) = delete;
    ~CleanUps() {
        for (void (*cleanUp)() : calls) {
            cleanUp();
        }
    }

    std::vector<void (*)()> calls;
};

thread_local CleanUps cleanUps;

} // namespace

void ThreadEnd::Call(void (*cleanUp)()) {
    if (std::ranges::find(cleanUps.calls, cleanUp) == cleanUps.calls.end()) {
        cleanUps.calls.push_back(cleanUp);
    }
}

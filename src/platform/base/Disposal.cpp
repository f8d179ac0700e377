#include "platform/base/Disposal.h"

#include "platform/base/JobThread.h"
#include "platform/base/Log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Disposal {
namespace {

/// How long the disposal thread waits after its last value before it trims.
constexpr std::chrono::milliseconds QUIET_FOR{1000};

/// What was freed goes back to the pools of the threads that allocated it, which the C library
/// keeps for them: the pictures' pixels and files are made on workers, whose pools would so hold
/// megabytes that nothing uses. The trim holds each pool while it walks it, which would slow a
/// frame that opens a window, so it waits until values have stopped coming for a while.
void GiveFreePagesBack() {
#if defined(__GLIBC__)
    const auto began = std::chrono::steady_clock::now();
    malloc_trim(0);
    Log::Info("[Disposal] trimmed in {:.2f} ms",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                  .count());
#endif
}

JobThread<std::shared_ptr<const void>>& Disposer() {
    static JobThread<std::shared_ptr<const void>> disposer(
        [](std::shared_ptr<const void>& value) { value.reset(); }, QUIET_FOR, GiveFreePagesBack);
    return disposer;
}

} // namespace

void Add(std::shared_ptr<const void> value) {
    Disposer().Add(std::move(value));
}

void Settle() {
    Disposer().Settle();
}

} // namespace Disposal

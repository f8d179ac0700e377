#include "platform/base/Disposal.h"

#include "platform/base/JobThread.h"

namespace Disposal {
namespace {

JobThread<std::shared_ptr<const void>>& Disposer() {
    static JobThread<std::shared_ptr<const void>> disposer(
        [](std::shared_ptr<const void>& value) { value.reset(); });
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

#pragma once

#include <memory>
#include <type_traits>
#include <utility>

/// Frees large values on a thread of its own: giving the system back the memory of a picture of
/// several megabytes costs the thread that frees it about a millisecond, which a frame that drops
/// a few of them would otherwise spend.
namespace Disposal {

/// Frees the value on the disposal thread, soon.
void Add(std::shared_ptr<const void> value);

template <class Value>
void Later(Value&& value) {
    Add(std::make_shared<const std::decay_t<Value>>(std::forward<Value>(value)));
}

/// Until all that was given so far is freed.
void Settle();

} // namespace Disposal

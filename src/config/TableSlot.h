#pragma once

#include <memory>
#include <stdexcept>

namespace Deepward {

/// A field of the registry: empty until its table is loaded, and throwing when used before then.
/// A copy keeps the rows it was made with when the registry loads again.
template <typename Accessor>
class TableSlot {
public:
    explicit operator bool() const { return accessor_ != nullptr; }

    const Accessor* operator->() const {
        if (!accessor_) {
            throw std::logic_error("The config tables are not loaded");
        }
        return accessor_.get();
    }

    /// Puts a new accessor without rows in the slot.
    Accessor& Renew() {
        accessor_ = std::make_shared<Accessor>();
        return *accessor_;
    }

private:
    std::shared_ptr<Accessor> accessor_;
};

} // namespace Deepward

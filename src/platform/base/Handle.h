#pragma once

#include "platform/base/Object.h"

#include <concepts>
#include <cstddef>

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

/// A weak reference to an Object. It reads as none once the object is destroyed, and using it
/// then throws. T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object != nullptr) {
            life_ = object->GetLife();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The object, or null when there is none or it is dead.
    T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }

    T& operator*() const {
        if (!life_.IsAlive()) {
            ThrowDeadHandle(typeid(T*));
        }
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// The same object as a U; none when it is of another kind.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    Life life_;
};

#pragma once

#include "platform/base/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

/// Who a callback belongs to and what makes it equal to another.
class CallbackId {
public:
    CallbackId() = default;

    /// An identity that only copies share. A null owner never dies.
    static CallbackId Unique(const Object* owner);

    template <class Method>
    static CallbackId Of(const Object& owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(method_));
        CallbackId id;
        id.owner_ = owner.GetLife();
        std::memcpy(id.method_.data(), &method, sizeof(Method));
        return id;
    }

    bool IsOwnerDead() const { return owner_.IsBound() && !owner_.IsAlive(); }
    bool IsOwnedBy(const Object& owner) const { return owner_ == owner.GetLife(); }
    bool operator==(const CallbackId&) const = default;

private:
    Life owner_;
    std::array<std::size_t, 2> method_{};
    std::size_t serial_ = 0;
};

/// Something to call later on behalf of an owner; skipped when empty or once the owner is dead.
///
///     Callback<int> a{this, &Shop::OnItemChange};  // equal to any other of this object and method
///     Callback<> b{this, [this, id] { Buy(id); }}; // equal only to its copies
///     Callback<> c{Unowned, [] { Quit(); }};       // must capture nothing that can die
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Function>
    requires std::is_member_function_pointer_v<Function> Callback(T* owner, Function method)
        : id_(CallbackId::Of(*owner, method)),
          function_([owner, method](const Args&... args) { (owner->*method)(args...); }) {}

    Callback(const Object* owner, std::function<void(const Args&...)> function)
        : id_(CallbackId::Unique(owner)), function_(std::move(function)) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return function_ && !id_.IsOwnerDead(); }

    void operator()(const Args&... args) const {
        if (*this) {
            // The call may overwrite or free this very callback.
            const auto function = function_;
            function(args...);
        }
    }

    const CallbackId& Id() const { return id_; }
    bool operator==(const Callback& other) const { return id_ == other.id_; }

private:
    CallbackId id_;
    std::function<void(const Args&...)> function_;
};

using Action = Callback<>;

/// The owner of a callback that lives as long as the process.
inline constexpr const Object* Unowned = nullptr;

extern template class Callback<>;

#pragma once

#include "platform/base/Callback.h"

#include <vector>

/// A list of listeners, called in the order they were added. A call walks a snapshot, so
/// listeners may change the list or free it meanwhile. An exception goes to the caller.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// Does nothing when an equal listener is already there.
    void Add(const Listener& listener) {
        std::erase_if(listeners_, [](const Listener& other) { return !other; });
        for (const Listener& other : listeners_) {
            if (other == listener) {
                return;
            }
        }
        listeners_.push_back(listener);
    }
    void Remove(const Listener& listener) { std::erase(listeners_, listener); }
    /// Makes this the only listener.
    void Set(const Listener& listener) { listeners_ = {listener}; }
    void Clear() { listeners_.clear(); }

    template <class T, class Function>
    void Add(T* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }
    template <class T, class Function>
    void Set(T* owner, Function function) {
        Set(Listener(owner, std::move(function)));
    }
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        Remove(Listener(owner, method));
    }

    bool HasListeners() const {
        for (const Listener& listener : listeners_) {
            if (listener) {
                return true;
            }
        }
        return false;
    }

    void operator()(const Args&... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

extern template class Event<>;

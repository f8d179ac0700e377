#pragma once

#include "platform/base/Callback.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A bus of string-keyed events. All listeners and firings of one id must agree on the argument
/// types (const and references aside), which is checked at run time. A listener that throws is
/// logged and the others still run.
///
///     bus.AddEventListener("OnItemChange", this, &Shop::OnItemChange);
///     bus.TriggerEvent("OnItemChange", itemId);
class EventBus {
public:
    template <class... Args>
    void AddEventListener(std::string_view id, const Callback<Args...>& listener) {
        Add(id, {listener.Id(), &typeid(Callback<Args...>),
                 std::make_shared<const Callback<Args...>>(listener)});
    }
    template <class T, class Owner, class Result, class... Params>
    void AddEventListener(std::string_view id, T* owner, Result (Owner::*method)(Params...)) {
        AddEventListener(id, Callback<std::decay_t<Params>...>(owner, method));
    }

    /// Removes the last equal listener.
    template <class... Args>
    void RemoveEventListener(std::string_view id, const Callback<Args...>& listener) {
        Remove(id, listener.Id(), typeid(Callback<Args...>));
    }
    template <class T, class Owner, class Result, class... Params>
    void RemoveEventListener(std::string_view id, T* owner, Result (Owner::*method)(Params...)) {
        Remove(id, CallbackId::Of(*owner, method), typeid(Callback<std::decay_t<Params>...>));
    }
    /// Removes every listener of an owner, whatever the id.
    void RemoveEventListeners(const Object* owner);

    /// Arguments are taken by value: a listener may change or free what they came from.
    template <class... Args>
    void TriggerEvent(std::string_view id, Args... args) {
        static_assert(!(std::is_same_v<Args, const char*> || ...), "pass a std::string");
        Trigger(id, typeid(Callback<Args...>), {&typeid(Args)...}, [&](const void* listener) {
            (*static_cast<const Callback<Args...>*>(listener))(args...);
        });
    }

    /// Whether the id was ever registered, even if no listener is left.
    bool ContainsEvent(std::string_view id) const;
    int ListenerCount(std::string_view id) const;
    void CleanUp();

    struct Entry {
        CallbackId id;
        const std::type_info* type;
        std::shared_ptr<const void> callback;
    };
    using Chains = std::map<std::string, std::vector<Entry>, std::less<>>;
    const Chains& EventDic() const { return mEventDic; }

private:
    void Add(std::string_view id, Entry entry);
    void Remove(std::string_view id, const CallbackId& listener, const std::type_info& type);
    void Trigger(std::string_view id, const std::type_info& type,
                 std::initializer_list<const std::type_info*> arguments,
                 const std::function<void(const void*)>& call);
    void CheckAddingNewListener(std::string_view id, const std::type_info& type);
    bool CheckRemovingListener(std::string_view id, const std::type_info& type) const;

    Chains mEventDic;
};

/*
 * Drives a component through its life: FollowActivity calls Awake once, then OnEnable and
 * OnDisable as the node's activity and enabled_ change, and End finishes with OnDisable and
 * OnDestroy where they are due. Flags are set before their hook runs, so a hook that leads back
 * here does not run twice. Delayed calls and routines go to the Scheduler.
 */
#include "platform/engine/Component.h"

#include "platform/base/Log.h"
#include "platform/base/Timers.h"
#include "platform/engine/Scheduler.h"

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("[{}] {}", TypeName(typeid(*this)), error.what());
    }
}

void Component::FollowActivity(bool nodeIsActive) {
    if (!ended_ && nodeIsActive && !awake_) {
        awake_ = true;
        Scheduler::Add(*this);
        RunHook(&Component::Awake);
        // Awake may have switched the node off, so its activity is read again.
        nodeIsActive = node_->IsActiveInHierarchy();
    }
    // An inactive node stops the routines here; a false enabled_ alone does not.
    if (awake_ && !nodeIsActive) {
        StopAllRoutines();
    }
    const bool running = nodeIsActive && enabled_;
    // ended_ is tested again because Awake may have ended the component.
    if (ended_ || running == running_) {
        return;
    }
    running_ = running;
    if (running && !started_) {
        Scheduler::RequestStart(*this);
    }
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (std::exchange(ended_, true)) {
        return;
    }
    if (std::exchange(running_, false)) {
        RunHook(&Component::OnDisable);
    }
    // A component that never awoke gets no OnDestroy.
    if (awake_) {
        RunHook(&Component::OnDestroy);
    }
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before Awake only the flag is kept; FollowActivity reads it once the node is active.
    if (awake_) {
        FollowActivity(node_->IsActiveInHierarchy());
    }
}

void Component::Invoke(const Action& callback, float delay) {
    Scheduler::Invokes().Add(callback, delay, 0, 1);
}

void Component::InvokeRepeating(const Action& callback, float delay, float interval) {
    Scheduler::Invokes().Add(callback, delay, interval, Timers::FOREVER);
}

void Component::CancelInvoke(const Action& callback) {
    Scheduler::Invokes().Remove(callback);
}

void Component::CancelInvoke() {
    Scheduler::Invokes().RemoveAllOf(*this);
}

void Component::StartRoutine(Routine routine) {
    Scheduler::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutines(*this);
}

void Component::Expose(std::string message, const Action& handler) {
    Expose(std::move(message),
           Callback<std::string>(this, [handler](const std::string&) { handler(); }));
}

void Component::Expose(std::string message, const Callback<std::string>& handler) {
    handlers_.emplace_back(std::move(message), handler);
}

// The first handler exposed under a name takes the message; a later one of the same name is not
// reached.
bool Component::Receive(std::string_view message, const std::string& argument) {
    for (const auto& [name, handler] : handlers_) {
        if (name == message) {
            handler(argument);
            return true;
        }
    }
    return false;
}

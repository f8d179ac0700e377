/*
 * Keeps lists of components and routines and calls into them in step with the frame loop. A
 * component enters through Add, gets Start from RunStarts after RequestStart, and only then
 * receives the update hooks from RunAll. Hooks may add or destroy things while a list is being
 * walked, so components are held by handles, ended entries are merely skipped, and Sweep is the
 * one place that removes them from components and routines.
 */
#include "platform/engine/Scheduler.h"

#include "platform/base/Log.h"

namespace {

struct RunningRoutine {
    Handle<Component> owner;
    int id;
    Routine routine;
    bool stopped = false;
};

std::vector<Handle<Component>> components;
std::vector<Handle<Component>> waitingToStart;
// A list, so that references to a running routine survive when it starts another.
std::list<RunningRoutine> routines;
int lastRoutineId = 0;

template <class Call>
void ForEachComponent(std::string_view label, Call call) {
    for (const Handle<Component>& component : std::vector(components)) {
        if (component) {
            Log::Guard(label, [&] { call(*component); });
        }
    }
}

} // namespace

void Scheduler::Add(Component& component) {
    components.emplace_back(component);
}

void Scheduler::RequestStart(Component& component) {
    waitingToStart.emplace_back(component);
}

Schedule& Scheduler::Invokes() {
    static Schedule invokes;
    return invokes;
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
    routines.push_back({owner, ++lastRoutineId, std::move(routine)});
    // The routine is already in the list when it first runs, so StopRoutines finds it from inside.
    Log::Guard("Routine", [&started = routines.back().routine] { started.Resume(); });
}

void Scheduler::StopRoutines(const Component& owner) {
    for (RunningRoutine& running : routines) {
        if (running.owner.Get() == &owner) {
            running.stopped = true;
        }
    }
}

void Scheduler::RunStarts() {
    // A start hook may create more.
    while (!waitingToStart.empty()) {
        for (const Handle<Component>& component : std::exchange(waitingToStart, {})) {
            if (component && component->running_ && !component->started_) {
                // Set before the hook, so a second request cannot run Start twice.
                component->started_ = true;
                component->RunHook(&Component::Start);
            }
        }
    }
}

void Scheduler::RunAll(void (Component::*hook)()) {
    // Indexes and a fixed count let a hook add components: the vector may move, and newcomers wait
    // for the next round.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i].Get();
        if (component != nullptr && component->running_ && component->started_) {
            component->RunHook(hook);
        }
    }
}

void Scheduler::RunRoutines() {
    // A routine started during this pass has already run to its first wait; with newest at 7, it
    // gets 8 and is skipped.
    const int newest = lastRoutineId;
    for (RunningRoutine& running : routines) {
        if (running.id > newest || running.stopped || !running.owner) {
            continue;
        }
        try {
            if (running.routine.IsDue()) {
                running.routine.Resume();
            }
        } catch (const std::exception& error) {
            running.stopped = true;
            Log::Error("[Routine] {}", error.what());
        }
    }
}

void Scheduler::RunPauseHooks(bool paused) {
    ForEachComponent("Pause", [=](Component& component) { component.OnApplicationPause(paused); });
}

void Scheduler::RunQuitHooks() {
    ForEachComponent("Quit", [](Component& component) { component.OnApplicationQuit(); });
}

void Scheduler::Sweep() {
    std::erase_if(components, [](const Handle<Component>& component) { return !component; });
    routines.remove_if([](const RunningRoutine& running) {
        return running.stopped || !running.owner || running.routine.IsDone();
    });
}

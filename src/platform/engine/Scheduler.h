#pragma once

#include "platform/base/Schedule.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

/// Keeps the woken components, their invokes and their routines, and runs them for the frame loop.
class Scheduler {
public:
    static void Add(Component& component);
    static void RequestStart(Component& component);
    static Schedule& Invokes();
    static void StartRoutine(Component& owner, Routine routine);
    static void StopRoutines(const Component& owner);

    static void RunStarts();
    static void RunFixedUpdates() { RunAll(&Component::FixedUpdate); }
    static void RunUpdates() { RunAll(&Component::Update); }
    static void RunLateUpdates() { RunAll(&Component::LateUpdate); }
    static void RunRoutines();
    static void RunPauseHooks(bool paused);
    static void RunQuitHooks();
    /// Forgets what has ended. Never call it from inside a hook or routine.
    static void Sweep();

private:
    static void RunAll(void (Component::*hook)());
};

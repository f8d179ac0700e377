#include "platform/engine/FrameLoop.h"

#include "platform/base/Clock.h"
#include "platform/base/Graveyard.h"
#include "platform/base/Log.h"
#include "platform/base/SingletonTemplate.h"
#include "platform/base/Timers.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Stage.h"

namespace FrameLoop {
namespace {

constexpr int FIXED_STEPS_PER_SECOND = 50;
static_assert(Time::FIXED_DELTA == 1.0F / FIXED_STEPS_PER_SECOND);

bool quitting = false;
bool isPaused = false;

bool IsFixedStepDue() {
    const auto stepsBy = [](std::int64_t frame) {
        return frame * FIXED_STEPS_PER_SECOND / Time::FRAMES_PER_SECOND;
    };
    return stepsBy(Time::FrameCount()) != stepsBy(Time::FrameCount() - 1);
}

} // namespace

void RunFrame() {
    Time::NextFrame();
    Clock::Advance(1.0 / Time::FRAMES_PER_SECOND);
    Input::BeginFrame();
    Log::Guard("Input", OnInput());

    Scheduler::RunStarts();
    if (IsFixedStepDue()) {
        Scheduler::RunFixedUpdates();
    }
    Scheduler::RunUpdates();
    Scheduler::Invokes().Run();
    Timers::Tick();
    Scheduler::RunRoutines();
    Scheduler::RunStarts();
    Scheduler::RunLateUpdates();

    Stage::EndFrame();
    Scheduler::RunStarts();
    Scheduler::Sweep();
    Graveyard::Clear();
}

Event<>& OnInput() {
    static Event<> event;
    return event;
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) {
        Scheduler::RunPauseHooks(paused);
    }
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void Shutdown() {
    Scheduler::RunQuitHooks();
    Stage::Clear();
    Singletons::ReleaseAll();
    Stage::Clear();
    Timers::Clear();
    Scheduler::Invokes().Clear();
    Scheduler::Sweep();
    Graveyard::Clear();
    Input::Reset();
    Time::Reset();
    quitting = false;
    isPaused = false;
}

} // namespace FrameLoop

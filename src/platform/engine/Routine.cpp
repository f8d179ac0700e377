#include "platform/engine/Routine.h"

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

bool Routine::IsDue(Phase phase) const {
    const Wait& wait = frame_.promise().wait;
    return !IsDone() && wait.phase == phase && wait.frame <= Time::FrameCount() &&
           (!wait.condition || wait.condition());
}

void Routine::Resume() {
    frame_.resume();
    if (const std::exception_ptr error = std::exchange(frame_.promise().error, nullptr)) {
        std::rethrow_exception(error);
    }
}

Routine::Wait NextFrame() {
    return {.frame = Time::FrameCount() + 1};
}

Routine::Wait WaitSeconds(float seconds) {
    return {.frame = Time::FrameCount() + Time::FramesIn(seconds)};
}

Routine::Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Routine::Wait NextFixedStep() {
    return {.phase = Routine::Phase::FixedUpdate};
}

Routine::Wait EndOfFrame() {
    return {.phase = Routine::Phase::EndOfFrame};
}

/*
 * Steps a coroutine: a wait names an absolute frame, IsDue compares it with the frame count, and
 * Resume runs to the next wait and rethrows a stored error.
 */
#include "platform/engine/Routine.h"

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

bool Routine::IsDue() const {
    return !IsDone() && frame_.promise().wait.frame <= Time::FrameCount();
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

#pragma once

#include "platform/base/Time.h"

#include <coroutine>
#include <exception>
#include <utility>

/// A function that pauses between frames. Start it with Component::StartRoutine. Its parameters
/// must be values, and it must not be a lambda with captures.
///
///     Routine Door::Open() {
///         co_await WaitSeconds(0.2F);
///         GetNode().Destroy();
///     }
class [[nodiscard]] Routine {
public:
    /// The frame that a routine waits for.
    struct Wait {
        std::int64_t frame = 0;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return frame_.done(); }
    bool IsDue() const;
    /// Runs to the next wait; throws what the routine throws.
    void Resume();

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

Routine::Wait NextFrame();
Routine::Wait WaitSeconds(float seconds);

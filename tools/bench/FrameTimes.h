/*
 * Hooks the driver's per-frame callback, keeps one sample for each drawn frame, and turns the
 * samples into benchmark counters in Report. The callback holds a pointer to this object, so the
 * object cannot be copied, and the driver must outlive it.
 */
#pragma once

#include "driver/Driver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>

/// While it lives, draws every frame of the driver in which something changed, and takes the
/// processor time of that frame's logic and picture.
class FrameTimes {
public:
    explicit FrameTimes(Driver& driver) : driver_(driver) {
        driver_.Host().Draw();
        last_ = std::clock();
        driver_.onFrame = [this] { EndFrame(); };
    }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes() { driver_.onFrame = nullptr; }

    void Report(benchmark::State& state) {
        if (milliseconds_.empty()) {
            state.SkipWithError("nothing was drawn");
            return;
        }
        std::ranges::sort(milliseconds_);
        state.counters["frames"] = static_cast<double>(milliseconds_.size());
        state.counters["median_ms"] = milliseconds_[milliseconds_.size() / 2];
        // Integer division rounds down: 120 samples give index 118, the second slowest, while 100
        // or fewer give the last, the same as worst_ms.
        state.counters["p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
        state.counters["worst_ms"] = milliseconds_.back();
    }

private:
    void EndFrame() {
        const bool drawn = driver_.Host().DrawIfChanged();
        const std::clock_t now = std::clock();
        if (drawn) {
            milliseconds_.push_back(1000.0 * static_cast<double>(now - last_) / CLOCKS_PER_SEC);
        }
        // Moves on after undrawn frames too, so their time is not charged to the next drawn one.
        last_ = now;
    }

    Driver& driver_;
    std::clock_t last_ = 0;
    std::vector<double> milliseconds_;
};

/*
 * Drives a black mask and the sound volume from one timer. The short overloads of
 * StartDarkTransition supply times and end in the full one, which resets the state and registers
 * the update. Each update advances the timer, sets opacity and volume, runs the first callback
 * once at the dark point, and at the end runs the second and closes the view.
 */
#include "ui/UIDark.h"

#include "core/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"

namespace Deepward {
namespace {

constexpr float ONE_WAY_DURATION = 0.5F;
constexpr float ROUND_TRIP_DURATION = 1;
constexpr float ROUND_TRIP_RAMP = 0.4F;

} // namespace

void UIDark::Awake(Handle<Node> go) {
    FUIDarkUI::Awake(go);
    mask->SetAlpha(0);
}

void UIDark::StartDarkTransition(DarkType kind, float totalTime, float rampTime,
                                 const Action& onDark, const Action& onEnd) {
    type = kind;
    duration = totalTime;
    alphaTime = rampTime;
    callback = onDark;
    callback2 = onEnd;
    executed = false;
    timer = 0;
    if (type == DarkType::Out) {
        // Awake left the mask transparent, so without this the scene would show until the first
        // update.
        mask->SetAlpha(1);
    }
    Timers::AddUpdate({this, &UIDark::UpdateDarkTransition});
}

void UIDark::StartDarkTransition(DarkType kind, const Action& onDark, const Action& onEnd) {
    if (kind == DarkType::In || kind == DarkType::Out) {
        StartDarkTransition(kind, ONE_WAY_DURATION, ONE_WAY_DURATION, onDark, onEnd);
    } else {
        StartDarkTransition(onDark, onEnd);
    }
}

void UIDark::StartDarkTransition(const Action& onDark, const Action& onEnd) {
    StartDarkTransition(DarkType::InOut, ROUND_TRIP_DURATION, ROUND_TRIP_RAMP, onDark, onEnd);
}

void UIDark::UpdateDarkTransition() {
    timer += Time::DELTA;
    const bool isOver = timer >= duration;
    if (!isOver) {
        mask->SetAlpha(Opacity());
    }
    // Full volume is restored at the end, even after a fade to black.
    AudioManager::Instance().SetVolumn(isOver ? 1 : 1 - Opacity());
    if (!executed && HasReachedDark()) {
        executed = true;
        callback();
    }
    if (isOver) {
        // A failing step must not keep the overlay, which takes every click, on the screen.
        Log::Guard("UIDark", callback2);
        RemoveSelf();
    }
}

float UIDark::Opacity() const {
    // A one-way fade has a single ramp, so the other side is held at alphaTime and never limits
    // the result. For InOut with duration 1 and ramp 0.4, the opacity is 0.2 / 0.4 = 0.5 at 0.2 s,
    // 1 from 0.4 to 0.6 s, and 0.5 again at 0.8 s.
    const float sinceStart = type == DarkType::Out ? alphaTime : timer;
    const float untilEnd = type == DarkType::In ? alphaTime : duration - timer;
    const float ramp = std::min(sinceStart, untilEnd);
    return ramp < alphaTime ? ramp / alphaTime : 1;
}

bool UIDark::HasReachedDark() const {
    // Out starts dark, so it calls back on its first update; In does so at its end and InOut at
    // half time.
    return type == DarkType::Out || timer >= (type == DarkType::In ? duration : duration / 2);
}

} // namespace Deepward

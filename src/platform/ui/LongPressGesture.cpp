/*
 * Turns a resting press into actions through a timer that rearms itself. A press starts it, each
 * Tick checks that the gesture may go on, and release, straying or disabling ends in Cancel.
 */
#include "platform/ui/LongPressGesture.h"

#include "platform/base/Timers.h"
#include "platform/ui/Pointer.h"

LongPressGesture& LongPressGesture::On(Node& node) {
    const Handle<LongPressGesture> existing = node.GetComponent<LongPressGesture>();
    return existing ? *existing : node.AddComponent<LongPressGesture>();
}

void LongPressGesture::Awake() {
    GetNode().Pointer().down.Add(this, &LongPressGesture::OnPointerDown);
    GetNode().Pointer().up.Add(this, &LongPressGesture::Cancel);
}

void LongPressGesture::OnDisable() {
    Cancel();
}

void LongPressGesture::OnPointerDown() {
    if (IsEnabled()) {
        Timers::After(trigger, {this, &LongPressGesture::Tick});
    }
}

void LongPressGesture::Tick() {
    const bool strayed =
        (Pointer::Position() - Pointer::PressPosition()).Length() > holdRangeRadius;
    // Once begun, the gesture has cancelled the click itself, so that flag counts only before.
    if (strayed || (!begun_ && Pointer::IsClickCancelled()) || !GetNode().IsShownInHierarchy()) {
        Cancel();
        return;
    }
    // Rearmed before the events fire, so a listener that calls Cancel also removes the next tick.
    if (!once) {
        Timers::After(interval, {this, &LongPressGesture::Tick});
    }
    if (!std::exchange(begun_, true)) {
        Pointer::CancelClick();
        onBegin();
    }
    onAction();
}

void LongPressGesture::Cancel() {
    Timers::Remove({this, &LongPressGesture::Tick});
    if (std::exchange(begun_, false)) {
        onEnd();
    }
}

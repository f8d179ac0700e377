/*
 * Measures a pointer stroke on a node from press to release and, while enabled, fires onAction if
 * it is at least actionDistance long.
 */
#include "platform/ui/SwipeGesture.h"

#include "platform/base/Time.h"
#include "platform/ui/Pointer.h"

#include <algorithm>

SwipeGesture& SwipeGesture::On(Node& node) {
    const Handle<SwipeGesture> existing = node.GetComponent<SwipeGesture>();
    return existing ? *existing : node.AddComponent<SwipeGesture>();
}

void SwipeGesture::Awake() {
    PointerEvents& pointer = GetNode().Pointer();
    pointer.down.Add(this, &SwipeGesture::OnPointerDown);
    pointer.move.Add(this, &SwipeGesture::OnPointerMove);
    pointer.up.Add(this, &SwipeGesture::OnPointerUp);
}

void SwipeGesture::OnPointerDown() {
    pressedAt_ = Time::Elapsed();
    delta = {};
}

void SwipeGesture::OnPointerMove() {
    delta = Pointer::Position() - Pointer::PressPosition();
    if (IsEnabled() && delta.Length() >= actionDistance) {
        // Without this, a button under the stroke would also be clicked at the release.
        Pointer::CancelClick();
    }
}

void SwipeGesture::OnPointerUp() {
    if (IsEnabled() && delta.Length() >= actionDistance) {
        // The one-frame minimum avoids dividing by zero when press and release share a frame.
        velocity = delta / std::max(static_cast<float>(Time::Elapsed() - pressedAt_), Time::DELTA);
        onAction();
    }
}

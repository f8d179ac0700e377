/*
 * Turns each frame's pointer input into events on nodes. Dispatch hit-tests the pointer, builds
 * the chain from the node hit up to its root, and passes it to hover, wheel, press, drag and
 * release in turn. The chain caught at the press is kept until the next press, so moves and the
 * release go to the nodes first pressed, wherever the pointer is by then. Listeners steer this
 * through two shared flags: one ends the current event's rise, the other lasts for the whole press
 * and suppresses its click.
 */
#include "platform/ui/Pointer.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/DisplayList.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"

#include <algorithm>

namespace Pointer {
namespace {

/// How much of the measured speed each frame replaces.
constexpr float VELOCITY_SMOOTHING = 0.15F;

using Chain = std::vector<Handle<Node>>;

/// The pressed node and its ancestors, and those of them that the pointer has not left.
Chain pressed;
Chain notLeft;
Handle<Button> hovered;
Vec2 lastPosition;
Vec2 pressPosition;
Vec2 velocity;
bool stopped = false;
bool clickCancelled = false;

Chain ChainFrom(Handle<Node> node) {
    Chain chain;
    for (; node; node = node->Parent()) {
        chain.push_back(node);
    }
    return chain;
}

// Chains run from the inside out, so this finds the innermost match.
template <class T>
Handle<T> FirstOfKind(const Chain& chain) {
    for (const Handle<Node>& node : chain) {
        if (const Handle<T> wanted = node.As<T>()) {
            return wanted;
        }
    }
    return nullptr;
}

void Notify(const Handle<Node>& node, Event<> PointerEvents::*event) {
    if (node && node->PointerListeners() != nullptr) {
        Log::Guard("Pointer", node->PointerListeners()->*event);
    }
}

void Bubble(const Chain& chain, Event<> PointerEvents::*event) {
    stopped = false;
    // Walks a copy, so the loop stays valid should a listener cause the chain to be reassigned.
    for (const Handle<Node>& node : Chain(chain)) {
        if (!stopped) {
            Notify(node, event);
        }
    }
}

void ShowPressed(bool down) {
    if (const Handle<Button> button = FirstOfKind<Button>(pressed)) {
        button->ShowPressed(down);
    }
}

void Hover(const Chain& under) {
    const Handle<Button> button = FirstOfKind<Button>(under);
    if (hovered && hovered != button) {
        hovered->ShowHovered(false);
    }
    hovered = button;
    if (hovered) {
        hovered->ShowHovered(true);
    }
}

// The state of the press is reset before the down event rises, so listeners read the new press
// position and a CancelClick from one of them holds.
void Press(const Chain& under) {
    pressed = notLeft = under;
    pressPosition = Position();
    velocity = {};
    clickCancelled = false;
    if (TextInput::Active() && TextInput::Active() != FirstOfKind<TextInput>(under)) {
        TextInput::Active()->ReleaseKeyboard();
    }
    ShowPressed(true);
    Bubble(pressed, &PointerEvents::down);
}

void Drag(const Chain& under) {
    Bubble(pressed, &PointerEvents::move);
    for (Handle<Node>& node : notLeft) {
        if (node && std::ranges::find(under, node) == under.end()) {
            // The handle is cleared as the event goes out, so a node hears of leaving once per
            // press, even if the pointer comes back and leaves again.
            Notify(std::exchange(node, nullptr), &PointerEvents::leave);
        }
    }
}

/// A click rises from the innermost node that holds both the press and the release.
void Click(const Chain& under) {
    stopped = false;
    bool sounded = false;
    for (const Handle<Node>& node : under) {
        if (stopped || !node || std::ranges::find(pressed, node) == pressed.end()) {
            continue;
        }
        const Handle<Button> button = node.As<Button>();
        if (button && !button->IsInteractable()) {
            // A disabled button swallows the click: the nodes around it hear nothing.
            return;
        }
        // Only the innermost button is pressed. A button further out gets the plain click event,
        // like other nodes.
        if (button && !std::exchange(sounded, true)) {
            Focus::FollowClick(*button);
            Log::Guard("Click", [&] { button->Press(); });
        } else {
            Notify(node, &PointerEvents::click);
        }
    }
}

void Release(const Chain& under) {
    ShowPressed(false);
    // The up event comes before the check, so its listeners can still cancel the click.
    Bubble(pressed, &PointerEvents::up);
    if (!clickCancelled) {
        Click(under);
    }
}

void Scroll(const Chain& under) {
    for (const Handle<Node>& node : under) {
        if (const Handle<ScrollView> view = node.As<ScrollView>(); view && view->CanScroll()) {
            view->ScrollByWheel(Input::Wheel());
            return;
        }
    }
}

} // namespace

Vec2 Position() {
    return Input::PointerPosition();
}

Vec2 PressPosition() {
    return pressPosition;
}

Vec2 Velocity() {
    return velocity;
}

Handle<Node> PressedNode() {
    return pressed.empty() ? nullptr : pressed.front();
}

void StopPropagation() {
    stopped = true;
}

void CancelClick() {
    clickCancelled = true;
    ShowPressed(false);
}

bool IsClickCancelled() {
    return clickCancelled;
}

void Dispatch() {
    const Vec2 moved = Position() - std::exchange(lastPosition, Position());
    // Runs before the early return, so the speed also decays while the pointer rests. From 0, a
    // steady 100 pixels a second reads as 15 after one frame and 27.75 after two.
    velocity = Lerp(velocity, moved / Time::DELTA, VELOCITY_SMOOTHING);
    const bool isDown = Input::WasPointerPressed();
    const bool isUp = Input::WasPointerReleased();
    if (moved == Vec2{} && !isDown && !isUp && Input::Wheel() == 0) {
        return;
    }
    const Chain under = ChainFrom(DisplayList().HitTest(Position()));
    // A release clears the hover.
    Hover(isUp ? Chain() : under);
    if (Input::Wheel() != 0) {
        Scroll(under);
    }
    // Press and release may fall in one frame; both are then handled, in that order.
    if (isDown) {
        Press(under);
    } else if (moved != Vec2{} && (Input::IsPointerHeld() || isUp)) {
        Drag(under);
    }
    if (isUp) {
        Release(under);
    }
}

} // namespace Pointer

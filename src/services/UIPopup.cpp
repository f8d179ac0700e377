/*
 * Animates the "Bg" child on opening and closing, and finds the topmost popup among its siblings.
 */
#include "services/UIPopup.h"

#include "platform/tween/Tween.h"

namespace {

constexpr float POP_IN_SECONDS = 0.25F;
constexpr float POP_OUT_SECONDS = 0.2F;
constexpr float DESTROY_SECONDS = 0.3F;

} // namespace

void UIPopup::PopIn() {
    Node& bg = Get("Bg");
    bg.SetScale(0);
    Tween::Scale(bg, 1, POP_IN_SECONDS).SetEase(Ease::OutBack);
}

void UIPopup::PopOut() {
    // A second call must not restart the animation or the timer.
    if (closing_) {
        return;
    }
    closing_ = true;
    Node& bg = Get("Bg");
    bg.SetTouchable(false);
    // Stops an unfinished opening animation, which would work against the shrinking.
    Tween::KillAll(bg);
    Tween::Scale(bg, 0, POP_OUT_SECONDS);
    Tween::Fade(GetNode(), 0, POP_OUT_SECONDS);
    // The 0.3 seconds outlast the 0.2 of the animations.
    GetNode().DestroyAfter(DESTROY_SECONDS);
}

bool UIPopup::IsOnTop() const {
    const UIPopup* top = nullptr;
    for (const Handle<Node>& sibling : GetNode().Parent()->Children()) {
        // Closing popups are passed over, so the one beneath counts as top at once. The last open
        // sibling wins.
        if (const auto popup = sibling->GetComponent<UIPopup>(); popup && !popup->closing_) {
            top = popup.Get();
        }
    }
    return top == this;
}

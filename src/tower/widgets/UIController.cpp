/*
 * Turns the pad's arrows into a direction for the hero while held, and into a focus move when
 * clicked. ButtonLongPress renews the direction each frame and Update lets it lapse. Windows raise
 * the pad while they need it.
 */
#include "tower/widgets/UIController.h"

#include "platform/ui/Focus.h"
#include "tower/widgets/ButtonLongPress.h"

void UIController::Awake() {
    homeIndex_ = GetNode().SiblingIndex();
    BindArrow("up", {0, 1}, &Button::Neighbours::up);
    BindArrow("down", {0, -1}, &Button::Neighbours::down);
    BindArrow("left", {-1, 0}, &Button::Neighbours::left);
    BindArrow("right", {1, 0}, &Button::Neighbours::right);
    Get<Button>("enter").OnClick().Add(this, &UIController::OnEnterClick);
}

void UIController::BindArrow(std::string_view name, Vec2 direction, Neighbour neighbour) {
    Button& arrow = Get<Button>(name);
    const auto hold = [this, direction] {
        checkTime = 0;
        direction_ = direction;
    };
    arrow.GetComponent<ButtonLongPress>()->callback = {this, hold};
    arrow.OnClick().Add(this, [this, neighbour] {
        const Handle<Button> selected = SelectedElsewhere();
        if (selected && selected->neighbours.*neighbour) {
            Focus::Select(selected->neighbours.*neighbour);
            Focus::ShowRing();
        }
    });
}

void UIController::Update() {
    // Holding resets the count each frame, so it never passes 1, whichever component updates
    // first. Once the resets stop, the direction is cleared within two frames.
    if (direction_ != Vec2{} && ++checkTime > 1) {
        direction_ = {};
    }
}

Handle<Button> UIController::SelectedElsewhere() const {
    const Handle<Button> selected = Focus::Selected();
    // The pad's own buttons do not count, or a click on the pad could act on the pad itself.
    return selected && selected->IsShownInHierarchy() && !selected->IsInside(GetNode()) ? selected
                                                                                        : nullptr;
}

void UIController::OnEnterClick() {
    if (const Handle<Button> selected = SelectedElsewhere()) {
        selected->Press();
    }
}

void UIController::ComeBefore(const Node& window) {
    raisedFor_ = &window;
    // A pad already in front stays where it is.
    if (GetNode().SiblingIndex() < window.SiblingIndex()) {
        GetNode().SetSiblingIndex(window.SiblingIndex());
    }
}

void UIController::StepBackFrom(const Node& window) {
    // Only the window that raised the pad last may put it back; an earlier one closing must not
    // lower it beneath the newer. The pointer is compared, never followed.
    if (raisedFor_ == &window) {
        GetNode().SetSiblingIndex(homeIndex_);
    }
}

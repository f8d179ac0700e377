#pragma once

#include "platform/engine/Singleton.h"
#include "platform/ui/Button.h"

/// The on-screen direction pad of both towers. Held, it steers the hero; clicked, it moves the
/// focus of the open window.
class UIController : public Singleton<UIController> {
public:
    /// -1, 0 or 1, with right and up positive.
    float h() const { return direction_.x; }
    float v() const { return direction_.y; }

    /// Moves the pad in front of a window, and back again.
    void ComeBefore(const Node& window);
    void StepBackFrom(const Node& window);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { direction_ = {}; }

private:
    using Neighbour = Handle<Button> Button::Neighbours::*;

    void BindArrow(std::string_view name, Vec2 direction, Neighbour neighbour);
    Handle<Button> SelectedElsewhere() const;
    void OnEnterClick();

    Vec2 direction_;
    /// Frames since an arrow was last held.
    int checkTime = 0;
    int homeIndex_ = 0;
    const Node* raisedFor_ = nullptr;
};

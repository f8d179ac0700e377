#pragma once

#include "platform/engine/Node.h"

class Tween;

/// Clips its children and lets the player drag or wheel through them: sideways when it lays them
/// out in a row, otherwise up and down.
class ScrollView : public Node {
public:
    ScrollView();

    /// In pixels from the start.
    float ScrollPosition() const { return position_; }
    float MaxScrollPosition() const;
    void ScrollTo(float position, bool animated = false);
    void ScrollToStart(bool animated = false);
    void ScrollToEnd(bool animated = false);
    /// Scrolls as little as it takes to show a node inside it.
    void ScrollIntoView(const Node& node, bool animated = false);
    bool IsHorizontal() const;
    /// Whether the player can move it.
    bool CanScroll() const;
    void ScrollByWheel(float notches);

    void SetAttribute(const Attribute& attribute) override;
    void Draw(Painter& painter) const override;
    Vec2 ContentOffset() const override;
    bool BlocksPointer() const override;

protected:
    void OnLayout() override;

private:
    float Along(Vec2 vector) const;
    void SetScrollPosition(float position);
    void StopGliding();
    void OnPointerDown();
    void OnPointerMove();
    void OnPointerUp();

    float position_ = 0;
    float goal_ = 0;
    float grabbedAt_ = 0;
    bool dragging_ = false;
    bool scrolls_ = true;
    Handle<Tween> glide_;
};

#pragma once

#include "platform/engine/Component.h"

/// Notices a stroke across its node, also one that starts on a button inside it.
class SwipeGesture : public Component {
public:
    /// How long a stroke must be to count.
    float actionDistance = 100;
    /// Of the last stroke: from press to release, and its mean pixels a second.
    Vec2 delta;
    Vec2 velocity;

    /// At the release of a stroke that counts.
    Event<> onAction;

    /// The node's gesture, added if it has none yet.
    static SwipeGesture& On(Node& node);

protected:
    void Awake() override;

private:
    void OnPointerDown();
    void OnPointerMove();
    void OnPointerUp();

    double pressedAt_ = 0;
};

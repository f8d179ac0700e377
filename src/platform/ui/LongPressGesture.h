#pragma once

#include "platform/engine/Component.h"

/// Notices the pointer resting on its node. Once it has fired, the release is no click.
class LongPressGesture : public Component {
public:
    /// Seconds until the first action, and between the later ones.
    float trigger = 0.25F;
    float interval = 0.05F;
    bool once = false;
    /// Moving further than this ends it.
    float holdRangeRadius = 25;

    Event<> onBegin;
    Event<> onAction;
    Event<> onEnd;

    /// The node's gesture, added if it has none yet.
    static LongPressGesture& On(Node& node);
    void Cancel();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnPointerDown();
    void Tick();

    bool begun_ = false;
};

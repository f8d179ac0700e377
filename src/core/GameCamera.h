#pragma once

#include "platform/engine/Component.h"

namespace Deepward {

/// Sits on a camera: fits its view to the screen and follows the node that the event
/// "ReFreshFollowObj" names, as a Handle<Node>.
class GameCamera : public Component {
public:
    /// The lens size with which a screen narrower than 9:16 still sees the whole width.
    static float FitLensSize(float size, Vec2 screen);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ReFreshFollowObj(Handle<Node> obj);
};

} // namespace Deepward

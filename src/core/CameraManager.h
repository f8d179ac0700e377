#pragma once

#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"
#include "platform/engine/Camera.h"

namespace Deepward {

/// Tells the main scene's camera what to follow.
class CameraManager : public SingletonTemplate<CameraManager>, public I_Manager {
public:
    Handle<Camera> CMCamera;

    void Init() override;
    void Dispose() override {}

    /// None stops the camera where it is.
    void FollowTo(Handle<Node> target);
};

} // namespace Deepward

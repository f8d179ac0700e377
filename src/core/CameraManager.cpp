#include "core/CameraManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Stage.h"

namespace Deepward {

void CameraManager::Init() {
    Log::Info("CameraManager Init");
    CMCamera = Stage::Find("CMCamera")->To<Camera>();
}

void CameraManager::FollowTo(Handle<Node> target) {
    // The party's marker lets go at the scene's end, when the camera may be gone already.
    if (CMCamera) {
        CMCamera->Follow(target);
    }
}

} // namespace Deepward

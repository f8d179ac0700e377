/*
 * Widens the camera's view once at start, then changes the followed node whenever the event names
 * one. The bus outlives this component, so OnDestroy has to remove the listener that Start added.
 */
#include "core/GameCamera.h"

#include "core/EventManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"

namespace Deepward {

float GameCamera::FitLensSize(float size, Vec2 screen) {
    constexpr float DESIGN_ASPECT = 0.5625F;
    Log::Info("Screen = {} x {} , Size = {}", screen.x, screen.y, size);
    const float aspect = screen.x / screen.y;
    if (aspect < DESIGN_ASPECT) {
        // The visible width is proportional to size times aspect, so the size grows as the aspect
        // shrinks. A 720 x 1600 screen has aspect 0.45, and 0.5625 / 0.45 = 1.25 turns size 5 into
        // 6.25.
        size = DESIGN_ASPECT / aspect * size;
        Log::Info("Camera New Size: {}", size);
    }
    return size;
}

void GameCamera::Start() {
    auto& camera = GetNode().To<Camera>();
    camera.SetOrthographicSize(FitLensSize(camera.OrthographicSize(), Stage::Ui().Size()));
    EventManager::Instance().AddEventListener("ReFreshFollowObj", this,
                                              &GameCamera::ReFreshFollowObj);
}

void GameCamera::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void GameCamera::ReFreshFollowObj(Handle<Node> obj) {
    GetNode().To<Camera>().Follow(obj);
}

} // namespace Deepward

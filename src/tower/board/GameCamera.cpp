/*
 * Enlarges the camera's orthographic size once, at start, when the interface is narrower than the
 * design aspect.
 */
#include "tower/board/GameCamera.h"

#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"

namespace {

constexpr float DESIGN_ASPECT = 0.5625F;

} // namespace

float GameCamera::FittedSize(float orthographicSize, Vec2 screen) {
    const float aspect = screen.x / screen.y;
    // A 1080 x 2400 screen has aspect 0.45, so size 8 becomes 0.5625 / 0.45 * 8 = 10; a 3:4 screen
    // keeps 8.
    return aspect < DESIGN_ASPECT ? DESIGN_ASPECT / aspect * orthographicSize : orthographicSize;
}

void GameCamera::Start() {
    Camera& camera = GetNode().To<Camera>();
    const Vec2 screen = Stage::Ui().Size();
    Log::Info("Screen = {} x {} , Size = {}", screen.x, screen.y, camera.OrthographicSize());
    const float size = FittedSize(camera.OrthographicSize(), screen);
    if (size != camera.OrthographicSize()) {
        camera.SetOrthographicSize(size);
        Log::Info("Camera New Size: {}", size);
    }
}

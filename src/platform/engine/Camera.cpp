/*
 * Works out where world points land on the screen. Projection builds a transform from the
 * orthographic size and Center, and WorldToScreen and ScreenToWorld use it in either direction
 * over the full design size. One handle shared by the cameras names the main one; the constructor
 * and the main attribute set it.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"

namespace {

constexpr Rect SCREEN{0, 0, Stage::DESIGN_SIZE.x, Stage::DESIGN_SIZE.y};

Handle<Camera> mainCamera;

} // namespace

Camera::Camera() {
    if (!mainCamera) {
        mainCamera = this;
    }
}

Handle<Camera> Camera::Main() {
    return mainCamera;
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize_ = size;
    Stage::Invalidate();
}

void Camera::Follow(Handle<Node> target) {
    // The camera takes over the old target's position before letting go, so with no new target the
    // picture stays where it was instead of jumping back.
    if (target_) {
        SetWorldPosition(target_->WorldPosition());
    }
    target_ = std::move(target);
    Stage::Invalidate();
}

void Camera::SetFollowOffset(Vec2 offset) {
    if (offset != followOffset_) {
        followOffset_ = offset;
        Stage::Invalidate();
    }
}

Vec2 Camera::Center() const {
    return (target_ ? target_->WorldPosition() : WorldPosition()) + followOffset_;
}

Transform Camera::Projection(const Rect& viewport) const {
    // The viewport's height shows twice the orthographic size: at size 10, a height of 720 gives
    // 36 pixels per unit. The negative y scale below turns the world's upward y into the screen's
    // downward y.
    const float pixelsPerUnit = viewport.h / (2 * orthographicSize_);
    const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
    return {.origin = viewport.Center() - Center() * scale, .scale = scale};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Projection(SCREEN).Apply(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return Projection(SCREEN).Unapply(point);
}

void Camera::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "lens") {
        SetOrthographicSize(attribute.AsFloat());
    } else if (attribute.name == "background") {
        background_ = attribute.AsColor();
    } else if (attribute.name != "main") {
        Node::SetAttribute(attribute);
    } else if (attribute.AsBool()) {
        mainCamera = this;
    } else if (mainCamera == this) {
        mainCamera = nullptr;
    }
}

Handle<Camera> CameraView::GetCamera() const {
    return Stage::Find(cameraName_).As<Camera>();
}

void CameraView::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "camera") {
        cameraName_ = attribute.value;
    } else {
        Node::SetAttribute(attribute);
    }
}

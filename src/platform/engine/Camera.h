#pragma once

#include "platform/engine/Node.h"

/// Looks at the world, centred on its own position. The first camera made in a scene is the main
/// one; any other is seen through a CameraView.
class Camera : public Node {
public:
    Camera();

    static Handle<Camera> Main();

    /// Half of the height that it sees, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    Color Background() const { return background_; }

    /// Keeps the target, plus the follow offset, in the centre; none stops that.
    void Follow(Handle<Node> target);
    Handle<Node> Target() const { return target_; }
    Vec2 FollowOffset() const { return followOffset_; }
    void SetFollowOffset(Vec2 offset);
    /// The world point in the middle of the picture.
    Vec2 Center() const;

    /// Between the world and design pixels.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// From the world into a rectangle of the screen.
    Transform Projection(const Rect& viewport) const;

    void SetAttribute(const Attribute& attribute) override;

private:
    float orthographicSize_ = 10;
    Color background_ = Color::Hex(0x0E1220);
    Handle<Node> target_;
    Vec2 followOffset_;
};

/// A widget that shows what a camera sees.
class CameraView : public Node {
public:
    /// The camera that the `camera` attribute names.
    Handle<Camera> GetCamera() const;

    void SetAttribute(const Attribute& attribute) override;

private:
    std::string cameraName_;
};

#pragma once

#include "platform/engine/Node.h"

/// Carries widgets in the world. Its inside, and its own size, are measured in pixels with y
/// down; its centre lies at its world position.
class Canvas : public Node {
public:
    Canvas();

    void SetPixelsPerUnit(float pixels);

    float Density() const override { return pixelsPerUnit_; }
    Transform LocalTransform() const override;
    void SetAttribute(const Attribute& attribute) override;

private:
    float pixelsPerUnit_ = 64;
};

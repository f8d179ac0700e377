/*
 * Converts between a canvas's pixels and world units, and marks the layout dirty when the density
 * changes.
 */
#include "platform/engine/Canvas.h"

#include "platform/engine/Element.h"

Canvas::Canvas() {
    SetAnchor({0.5F, 0.5F});
}

void Canvas::SetPixelsPerUnit(float pixels) {
    pixelsPerUnit_ = pixels;
    MarkLayoutDirty();
}

Transform Canvas::LocalTransform() const {
    // At 64 pixels per unit this scale alone turns (128, 64) into (2, -1).
    return Node::LocalTransform().Then({.scale = Vec2{1, -1} / pixelsPerUnit_});
}

void Canvas::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "pixelsPerUnit") {
        SetPixelsPerUnit(attribute.AsFloat());
    } else {
        Node::SetAttribute(attribute);
    }
}

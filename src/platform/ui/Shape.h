#pragma once

#include "platform/engine/Node.h"

/// A plain box that stops the pointer even when it is clear: a mask, a touch area or a marker.
class Shape : public Node {
public:
    bool BlocksPointer() const override { return true; }
};

#pragma once

#include "platform/engine/Component.h"

/// Widens its camera's view on a screen narrower than 9:16, so that the whole board stays in it.
class GameCamera : public Component {
public:
    static float FittedSize(float orthographicSize, Vec2 screen);

protected:
    void Start() override;
};

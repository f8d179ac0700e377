#pragma once

#include "platform/engine/Component.h"

/// Calls back once a frame while the pointer is down on its node.
class ButtonLongPress : public Component {
public:
    Action callback;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { pressing = false; }

private:
    bool pressing = false;
};

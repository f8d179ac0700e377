#pragma once

#include "platform/engine/Component.h"

/// Lets the up and down arrows move a scroll view that holds no buttons.
class KeyScroll : public Component {
protected:
    void Update() override;
};

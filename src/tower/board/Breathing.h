#pragma once

#include "platform/engine/Component.h"

/// Lets the figures of a group crouch and rise in step, so that a floor looks alive for the price
/// of two redraws a second.
class Breathing : public Component {
protected:
    void Start() override;

private:
    void Breathe();

    bool crouched_ = false;
};

#pragma once

#include "platform/engine/Component.h"

/// A cell that does something when a step of the hero ends on it. Once it has been shown, hiding
/// it does not silence it; only removing it does.
class StepSpot : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnHeroArrives() = 0;

private:
    void OnStepEnd();
};

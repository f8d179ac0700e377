#pragma once

#include "platform/engine/Component.h"

/// A cell that does something when a step of the hero ends on it.
class StepSpot : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnHeroArrives() = 0;
    virtual bool IsArmed() const { return GetNode().IsActiveInHierarchy(); }

private:
    void OnStepEnd();
};

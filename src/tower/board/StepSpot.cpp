/*
 * Listens for the ends of steps from Awake until destruction, and calls the subclass when the hero
 * stands on this node.
 */
#include "tower/board/StepSpot.h"

#include "services/EventManager.h"
#include "tower/board/BoardHero.h"

void StepSpot::Awake() {
    EventManager::Instance().AddEventListener("OnStepEnd", this, &StepSpot::OnStepEnd);
}

void StepSpot::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void StepSpot::OnStepEnd() {
    if (BoardHero::StandsOn(GetNode())) {
        OnHeroArrives();
    }
}

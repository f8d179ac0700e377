#pragma once

#include "platform/engine/MonoSingletonTemplate.h"
#include "rogue/windows/BaseManager.h"

/// Fires its event once a frame, from a node that outlives scenes.
class MonoController : public MonoSingletonTemplate<MonoController> {
public:
    Event<> updateEvent;

protected:
    void Update() override { updateEvent(); }
};

/// The per-frame hub that drives the small animations of the trial's map.
class MonoMgr : public BaseManager<MonoMgr> {
public:
    void AddUpdateListener(const Action& action) { controller->updateEvent.Add(action); }
    void RemoveUpdateListener(const Action& action) {
        // A room lets go at the application's end, when the controller may be gone already.
        if (controller) {
            controller->updateEvent.Remove(action);
        }
    }

private:
    Handle<MonoController> controller = MonoController::Instance();
};

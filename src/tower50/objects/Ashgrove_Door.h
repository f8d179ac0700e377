#pragma once

#include "tower/board/MapObject.h"

/// What a door asks for before it opens.
enum class DoorEvents { NONE, NEED_ITEM, DIE_MONSTERS, NEVER };

/// A door of the 50-floor tower, or a secret passage that looks like a wall. The story can open
/// any door, and shut one that was kept.
class Ashgrove_Door : public MapObject {
public:
    /// Its kind: the magic key opens those of the yellow key's id.
    int DoorId = 0;

    void Configure(const Element& element) override;

    /// Without `destroy` it is only hidden. False when it is open or opening already.
    bool Open(bool destroy);
    void Close();
    /// Ends an opening that is still being shown.
    void FinishOpening();

protected:
    void OnCollided() override;
    void OnCollidedEnter() override;

private:
    enum class Opening { No, ToHide, ToDestroy };

    bool IsShut() const { return opening_ == Opening::No && GetNode().IsActive(); }
    void CheckEvent(DoorEvents event);
    void TryItem();
    void TryDeadMonsters();
    void DestoryDoor();

    DoorEvents eventName = DoorEvents::NONE;
    /// The id of its key, or the names of its guards.
    std::vector<std::string> eventParams;
    bool TRIGGER_EVENT = false;
    /// What the name of its block starts with.
    std::string TRIGGER_EVENT_NAME;
    bool ADD_TO_OPENED_LIST = false;
    Opening opening_ = Opening::No;
};

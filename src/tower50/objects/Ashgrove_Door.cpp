/*
 * A collision asks the player first, and the confirmed answer runs the check chosen by the
 * configured event. A check that passes calls Open, which starts the animation and leaves the
 * hiding or destroying to FinishOpening. Between the two, `opening_` holds the pending outcome,
 * and together with the node's active state it decides whether the door counts as shut.
 */
#include "tower50/objects/Ashgrove_Door.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Element.h"
#include "services/SimpleFrameAnimation.h"
#include "services/UIManager.h"
#include "tower/SoundManager.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/StoryBridge.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <utility>

void Ashgrove_Door::Configure(const Element& element) {
    DoorId = element.Int("DoorId");
    if (const Attribute* event = element.Find("eventName")) {
        // The cast needs these names in the same order as the enumerators of DoorEvents.
        eventName = static_cast<DoorEvents>(
            event->AsChoice({"NONE", "NEED_ITEM", "DIE_MONSTERS", "NEVER"}));
    }
    if (element.Has("eventParams")) {
        eventParams = Strings::Split(element.Text("eventParams"), '|');
    }
    TRIGGER_EVENT = element.Bool("TRIGGER_EVENT");
    TRIGGER_EVENT_NAME = element.Text("TRIGGER_EVENT_NAME", Name());
    ADD_TO_OPENED_LIST = element.Bool("ADD_TO_OPENED_LIST");
}

void Ashgrove_Door::OnCollidedEnter() {
    if (IsShut()) {
        UIManager::Instance()->Confirm("是否要开门", {this, &Ashgrove_Door::OnCollided});
    }
}

void Ashgrove_Door::OnCollided() {
    // Tested again because the door may have started to open while the question was on screen.
    if (IsShut() && !_checked) {
        CheckEvent(eventName);
    }
}

// NEVER matches no branch, so such a door opens only by a direct call of Open.
void Ashgrove_Door::CheckEvent(DoorEvents event) {
    if (event == DoorEvents::NONE) {
        Open(true);
    } else if (event == DoorEvents::NEED_ITEM) {
        TryItem();
    } else if (event == DoorEvents::DIE_MONSTERS) {
        TryDeadMonsters();
    }
}

void Ashgrove_Door::TryItem() {
    // A missing or unreadable id becomes 0, which is logged as a configuration error and takes
    // nothing from the bag.
    const int itemId = eventParams.empty() ? 0 : Strings::ParseInt(eventParams[0]).value_or(0);
    if (itemId == 0) {
        Log::Error("没有配置道具 ID");
    } else if (HeroBag::Instance()->Decrease(itemId, 1)) {
        Open(true);
    } else {
        Refuse("道具不足");
    }
}

void Ashgrove_Door::TryDeadMonsters() {
    // The flag may stand anywhere among the guard names. "A|NOT_DESTROY" opens once A is recorded
    // as dead, and then only hides the door, so that Close can bring it back.
    bool destroy = true;
    for (const std::string& name : eventParams) {
        if (name == "NOT_DESTROY") {
            destroy = false;
        } else if (!Ashgrove_SaveLoad::ContainsDieMonster(name)) {
            Log::Info("还没有杀死怪物 {}", name);
            return;
        }
    }
    Open(destroy);
}

bool Ashgrove_Door::Open(bool destroy) {
    if (!IsShut()) {
        return false;
    }
    // Set before the animation starts, so that IsShut is false while it plays and a second Open
    // returns false.
    opening_ = destroy ? Opening::ToDestroy : Opening::ToHide;
    GetComponent<SimpleFrameAnimation>()->PlayOnce({this, &Ashgrove_Door::FinishOpening});
    SoundManager::PlaySound(SoundManager::door);
    if (ADD_TO_OPENED_LIST) {
        Ashgrove_SaveLoad::AddOpenedDoor(Name(), FloorKeeper::Instance()->curFloorNum());
    }
    return true;
}

void Ashgrove_Door::FinishOpening() {
    // Resetting the state here makes a second call do nothing, as when the animation's callback
    // comes after the opening was ended early.
    const Opening opening = std::exchange(opening_, Opening::No);
    if (opening == Opening::ToHide) {
        GetNode().SetActive(false);
        FloorKeeper::RefreshGrid();
    } else if (opening == Opening::ToDestroy) {
        DestoryDoor();
    }
}

void Ashgrove_Door::DestoryDoor() {
    GetNode().Destroy();
    // Reached only by a destroyed door; a hidden one shows no block.
    if (TRIGGER_EVENT) {
        StoryBridge::Instance()->Show(TRIGGER_EVENT_NAME + "_OPEN");
    }
}

void Ashgrove_Door::Close() {
    // Drops a pending opening, so that a late FinishOpening cannot hide the door again.
    opening_ = Opening::No;
    GetNode().SetActive(true);
    GetComponent<SimpleFrameAnimation>()->PlayOnce({}, true);
    FloorKeeper::RefreshGrid();
    SoundManager::PlaySound(SoundManager::door);
}

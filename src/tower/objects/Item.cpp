/*
 * Turns a picked-up item into its effect, chosen by id: a story flag followed by a save, extra
 * life, a set of keys, or, for ids not listed, a place in the bag.
 */
#include "tower/objects/Item.h"

#include "platform/story/Flowchart.h"
#include "tower/BagManager.h"
#include "tower/DialogManager.h"
#include "tower/PlayerManager.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveLoad.h"

namespace {

void RaiseFlagAndSave(const std::string& flag) {
    // The flag must be set before SaveAll, which copies the story's public variables into the
    // save.
    DialogManager::Instance()->flowChat().SetBooleanVariable(flag, true);
    SaveLoad::Instance()->SaveAll();
}

} // namespace

void Item::ApplyEffect() {
    switch (ITEMID) {
    case ItemId::HEART_GOBLET:
        RaiseFlagAndSave("HeartGoblet");
        break;
    case ItemId::FIRE_GOBLET:
        RaiseFlagAndSave("FireGoblet");
        break;
    case ItemId::MOIL:
        DialogManager::Instance()->Show(Name());
        RaiseFlagAndSave("GetMoil_Talk");
        break;
    case ItemId::HOLY_WATER:
        // The gain is the present life itself, so a hero with 1200 is given another 1200.
        PlayerManager::Instance()->AddHP(PlayerManager::Instance()->HP);
        break;
    case ItemId::CROSS:
        DialogManager::Instance()->Show(Name());
        RaiseFlagAndSave("GetCross");
        break;
    case ItemId::KEY_BUNDLE:
        // The bundle never enters the bag itself; one key of each colour does.
        for (const int key : ItemId::KEYS) {
            BagManager::Instance()->Increase(key, 1);
        }
        break;
    default:
        BagManager::Instance()->Gain(*this, 1);
    }
}

/*
 * Loads the hero's bag from the save and turns a picked-up item into stat gains, bag contents and
 * a tip, storing through Increase so that listeners to "GainItem" hear of what enters the bag.
 */
#include "tower/BagManager.h"

#include "services/EventManager.h"
#include "tower/PlayerManager.h"
#include "tower/TowerSettings.h"
#include "tower/objects/Item.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/TowerUi.h"

void BagManager::Init() {
    SetItems(SaveLoad::Instance()->LoadBag());
}

bool BagManager::Increase(int id, int count) {
    HeroBag::Increase(id, count);
    EventManager::Instance().TriggerEvent("GainItem", id);
    return true;
}

void BagManager::Gain(const Item& item, int count) {
    if (item.gains != ItemGains{}) {
        PlayerManager::Instance()->Take(item.gains, count);
        PlayerManager::AnnounceChange();
    }
    // An item without a positive id works through its gains alone and is not stored.
    if (item.ITEMID <= 0) {
        return;
    }
    Increase(item.ITEMID, count);
    if (!ItemId::IsKey(item.ITEMID) && !item.itemName.empty()) {
        TowerUi::Tip("获得道具 " + item.itemName);
    }
    if (item.ITEMID == ItemId::FIRST_SWORD) {
        AskForReview(TowerSettings::Get("playerGroupLine"));
    }
}

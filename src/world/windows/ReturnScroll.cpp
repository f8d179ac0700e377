/*
 * Counts the return scrolls in the store, words the question to the player, and on use trades one
 * scroll for the trip to the city.
 */
#include "world/windows/ReturnScroll.h"

#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "core/MsgManager.h"
#include "ui/FUI.h"
#include "world/MapManager.h"

namespace Deepward::ReturnScroll {

int Count() {
    return StoreManager::Instance().GetItem(ItemIds::RETURN_SCROLL);
}

std::string Question() {
    return "立即消耗1个" + DB().ItemDB->GetName(ItemIds::RETURN_SCROLL) + "传送回城";
}

void Use(FUI& dialog) {
    // Taking the scroll is also the test for having one. If it fails, the player gets a tip, stays
    // on the map, and the dialog remains open.
    if (!StoreManager::Instance().TrySub(ItemIds::RETURN_SCROLL, 1)) {
        MsgManager::Instance().PopupTextTip(DB().ItemDB->GetName(ItemIds::RETURN_SCROLL) + "不足");
        return;
    }
    MapManager::Instance().AccessCity(true, true, BackCityReasonEnum::Scroll);
    dialog.RemoveSelf();
}

} // namespace Deepward::ReturnScroll

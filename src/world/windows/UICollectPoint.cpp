/*
 * Shows the loot of a point beside the party's load and moves items between the two by taps. A tap
 * only asks ExploreManager for the move; the cells follow through the handlers of the four carry
 * and drop events, which receive the id of the changed item. The handlers for new items create a
 * cell and then call the change handlers to fill in its number. Leave checks the load, then the
 * key items, and lets LeadOn pick what comes next.
 */
#include "world/windows/UICollectPoint.h"

#include "battle/AfterBattle.h"
#include "battle/RoleManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/CommonSetting.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "platform/base/Log.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/windows/CountText.h"
#include "world/windows/ListCells.h"
#include "world/windows/UIPoint.h"

#include <algorithm>

namespace Deepward {
namespace {

ExploreManager& Party() {
    return ExploreManager::Instance();
}

Node& AddCell(List& list, int itemId, const std::vector<int>& order) {
    Node& cell = ListCells::Insert(list, itemId, order);
    ListCells::ShowItem(cell, itemId);
    // The item's name goes into the label named countText; the number goes into priceText, in
    // ShowCount.
    cell.Get<Label>("itemCom/countText").SetText(DB().ItemDB->GetName(itemId));
    return cell;
}

// The item must already have a cell, as the result of Find is dereferenced at once. The handlers
// for new items therefore add the cell before they get here.
void ShowCount(const List& list, int itemId, const ItemDic& counts) {
    Node& cell = *ListCells::Find(list, itemId);
    const int count = Counts::Of(counts, itemId);
    cell.Get<Label>("priceText").SetText(count);
    // An item that runs out keeps its hidden cell, which reappears when the count rises again.
    cell.SetVisible(count > 0);
}

void GrantExperience() {
    if (const int experience = Party().GetExp(); experience > 0) {
        RoleManager::Instance().AddExperience(experience);
        MsgManager::Instance().PopupTextTip(fmt::format("经验+{}", experience));
    }
}

void LeadOn() {
    MapManager& maps = MapManager::Instance();
    const PointType type = maps.CurPointType();
    // A boss point or a damage trial has no further page, so the player is simply free to walk
    // again.
    if (type == PointType::Boss || AfterBattle::IsDamageTrial()) {
        EntityManager::Instance().SetPlayerCanMove(true);
    } else if (type == PointType::Selectable || maps.CurPointStatus() == PointStatus::Default) {
        // The result of TryStairUp picks the page: true leads to the next fight, false to the exit
        // page.
        UIPoint::Open(maps.TryStairUp() ? PointInfoType::StairUp : PointInfoType::Exit);
    } else if (maps.CurPointStatus() == PointStatus::Collect) {
        maps.ExitPoint();
    }
}

} // namespace

void UICollectPoint::Awake(Handle<Node> go) {
    FUICollectPointUI::Awake(go);
    // Noted once, from the loot as it is on opening. Leavable compares this list with the current
    // loot, so a key item that was taken and then put back blocks leaving again.
    for (const auto& [itemId, count] : Party().Drop()) {
        if (count > 0 && DB().ItemDB->MustToPick(itemId)) {
            keyItems.push_back(itemId);
        }
    }
    // The first cells are made by calling the event handlers directly, so they are built just like
    // those that come later.
    for (const int itemId : Party().SortedCarry()) {
        OnNewCarryGet(itemId);
    }
    for (const int itemId : Party().SortedDrop()) {
        OnNewDropGet(itemId);
    }
    CountText::Show(*collectPointCom->carryText, Party().CarryInfo());

    collectPointCom->allBtn->OnClick().Add(this, [] { Party().CollectAllDrops(); });
    collectPointCom->quitBtn->OnClick().Add(this, &UICollectPoint::Leave);
    collectPointCom->closeBtn->OnClick().Add(this, &UICollectPoint::Leave);
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewCarryGet, this, &UICollectPoint::OnNewCarryGet);
    bus.AddEventListener(EventEnum::OnCarryChange, this, &UICollectPoint::OnCarryChange);
    bus.AddEventListener(EventEnum::OnNewDropGet, this, &UICollectPoint::OnNewDropGet);
    bus.AddEventListener(EventEnum::OnDropChange, this, &UICollectPoint::OnDropChange);
    GrantExperience();
}

bool UICollectPoint::Leavable() const {
    // With no key items at all this is true, and the party may leave at once.
    return std::ranges::none_of(keyItems,
                                [](int itemId) { return Counts::Of(Party().Drop(), itemId) > 0; });
}

void UICollectPoint::OnNewCarryGet(int itemId) {
    Node& cell = AddCell(*collectPointCom->carryList, itemId, Party().SortedCarry());
    cell.OnClick().Set(this, [itemId] { Party().TryDropCarry(itemId, 1); });
    OnCarryChange(itemId);
}

void UICollectPoint::OnCarryChange(int itemId) {
    ShowCount(*collectPointCom->carryList, itemId, Party().Carry());
    // Only the carry side refreshes this text, since the load depends on the bag and not on the
    // loot.
    CountText::Show(*collectPointCom->carryText, Party().CarryInfo());
}

void UICollectPoint::OnNewDropGet(int itemId) {
    Node& cell = AddCell(*collectPointCom->dropList, itemId, Party().SortedDrop());
    cell.OnClick().Set(this, [itemId] { Party().CollectDropAsPossible(itemId); });
    OnDropChange(itemId);
}

void UICollectPoint::OnDropChange(int itemId) {
    ShowCount(*collectPointCom->dropList, itemId, Party().Drop());
}

void UICollectPoint::Leave() {
    // Either refusal shows a tip and keeps the window open, so the player can put something back
    // or pick up what is missing.
    if (Party().CarryInfo().IsOverLimit()) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_BAG_CARRY_OVERFLOW);
    } else if (!Leavable()) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_COLLECT_POINT_UNLEAVABLE);
    } else {
        LeadOn();
        RemoveSelf();
    }
}

} // namespace Deepward

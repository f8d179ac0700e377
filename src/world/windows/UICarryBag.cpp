/*
 * Lets the player move items between the store and the bag before a journey. Every item has a cell
 * in both lists from the start, and a cell is hidden rather than removed when its count is zero. A
 * tap or a hold moves one piece at a time through BagManager, and RefreshItem then brings both
 * cells and the carry total up to date, as it also does on item-change events.
 */
#include "world/windows/UICarryBag.h"

#include "city/StoreManager.h"
#include "city/windows/HoldGesture.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/NumberTexts.h"
#include "ui/UIManager.h"
#include "world/BagManager.h"
#include "world/windows/CountText.h"
#include "world/windows/ListCells.h"
#include "world/windows/UITeamBag.h"

namespace Deepward {
namespace {

// An item without a cell in the list is ignored, which matters because change events can name
// items not shown here. The number decides visibility and the text is passed apart, since the
// store's figure is shortened for display.
void ShowCount(const List& list, int itemId, int count, const std::string& text) {
    if (const Handle<Node> cell = ListCells::Find(list, itemId)) {
        cell->Get<Label>("countText").SetText(text);
        cell->SetVisible(count > 0);
    }
}

} // namespace

void UICarryBag::Awake(Handle<Node> go) {
    FUICarryBagUI::Awake(go);
    BagManager& bag = BagManager::Instance();
    // Runs before anything is read from the bag, so the total and the cells show its contents
    // after the repick.
    bag.Repick();
    CountText::Show(*bagCom->carryText, bag.CarryInfo());
    bagCom->teamText->SetVar("limit", bag.TeamLimit()).FlushVars();
    for (const int itemId : bag.SortedItems()) {
        const auto unpack = [this, itemId] {
            BagManager::Instance().TrySub(itemId, true, 1);
            // Refreshes whether or not the move succeeded, by reading the counts anew instead of
            // adjusting them.
            RefreshItem(itemId);
        };
        AddCell(*bagCom->carryList, itemId, {this, unpack});
        const auto pack = [this, itemId] {
            BagManager::Instance().TryAdd(itemId, true, 1);
            RefreshItem(itemId);
        };
        AddCell(*bagCom->storeList, itemId, {this, pack});
        RefreshItem(itemId);
    }
    bagCom->closeBtn->OnClick().Add(this, &UICarryBag::Close);
    bagCom->nextBtn->OnClick().Add(this, &UICarryBag::OnNextBtnClick);
    EventManager::Instance().AddEventListener(EventEnum::OnItemChange, this,
                                              &UICarryBag::RefreshItem);
}

// The same action serves the tap and the repeats of a hold, so it must move just one piece per
// call.
void UICarryBag::AddCell(List& list, int itemId, const Action& move) {
    Node& cell = ListCells::Add(list, itemId);
    ListCells::ShowItem(cell, itemId);
    cell.OnClick().Set(move);
    HoldGesture::Repeat(cell, move);
}

void UICarryBag::RefreshItem(int itemId) {
    const BagManager& bag = BagManager::Instance();
    const int packed = bag.GetItem(itemId);
    const int stored = StoreManager::Instance().GetItem(itemId);
    ShowCount(*bagCom->carryList, itemId, packed, std::to_string(packed));
    ShowCount(*bagCom->storeList, itemId, stored, Utils::SimplifyInt(stored));
    CountText::Show(*bagCom->carryText, bag.CarryInfo());
}

void UICarryBag::OnNextBtnClick() {
    const BagManager& bag = BagManager::Instance();
    // The limit is checked first, so a bag that is both too full and not ready gets the overflow
    // tip.
    if (bag.CarryInfo().IsOverLimit()) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_BAG_CARRY_OVERFLOW);
    } else if (!bag.CarryReady()) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_CARRY_NOT_READY);
    } else {
        Close();
        UIManager::Instance().PopupView<UITeamBag>().SetDest(destMapId);
    }
}

void UICarryBag::Close() {
    BagManager::Instance().SendBack();
    RemoveSelf();
}

} // namespace Deepward

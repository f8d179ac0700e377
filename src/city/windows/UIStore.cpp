/*
 * Shows the items held as a grid filtered by tab, and sells a chosen amount of one for coins.
 * Tapping a cell leads to SetItemId, which loads the details and resets the amount. The slider and
 * the sell button then work on the shared itemId, price, count and num. Changes in StoreManager
 * come back as events that refresh the cell and, for the selected item, the count and the amount.
 */
#include "city/windows/UIStore.h"

#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/NumberTexts.h"
#include "core/RedDotManager.h"

#include <algorithm>

namespace Deepward {

void UIStore::Awake(Handle<Node> go) {
    FUIStoreUI::Awake(go);
    tabs_ = {storeCom->modeZeroBtn, storeCom->modeOneBtn, storeCom->modeTwoBtn,
             storeCom->modeThreeBtn, storeCom->modeFourBtn};
    for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
        tabs_[tab]->OnClick().Add(this, [this, tab] { SwitchMode(tab); });
    }
    storeCom->numSlider->self->onChanged.Add(this, &UIStore::OnSliderChange);
    storeCom->sellBtn->OnClick().Add(this, &UIStore::OnSellBtnClick);
    storeCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    storeCom->saleCtrl->SetSelectedIndex(NOTHING_SELECTED);
    InitList();

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &UIStore::OnNewItemGet);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UIStore::OnItemChange);
}

void UIStore::Dispose() {
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Item);
    FUIStoreUI::Dispose();
}

void UIStore::InitList() {
    grid_.Bind(*storeCom->itemList, {this, &UIStore::OnUnitBtnClick});
    for (const int id : StoreManager::Instance().SortedItems()) {
        AddCom(id);
    }
    for (const int id : RedDotManager::Instance().GetRedDots(RedDotType::Item)) {
        grid_.ShowRedDot(id);
    }
    // AddCom leaves the count texts empty. Switching to tab 0 runs RefreshCom on each cell, which
    // fills them in and sets their visibility.
    SwitchMode(0);
}

void UIStore::AddCom(int id) {
    grid_.Insert(PlaceOf(id, StoreManager::Instance().SortedItems()), id, DB().ItemDB->GetUrl(id),
                 "");
}

void UIStore::RefreshCom(int id) {
    const int held = StoreManager::Instance().GetItem(id);
    // Tab 0 accepts every type, and tab 1 shows items of type 2, tab 2 those of type 3 and so on.
    // An item that has run out is hidden, but its cell stays in the grid and can reappear.
    const bool onThisTab = mode == 0 || DB().ItemDB->GetItemType(id) == mode + 1;
    grid_.CellOf(id).SetVisible(held > 0 && onThisTab);
    grid_.UnitOf(id).countText->SetText(Utils::SimplifyInt(held));
}

void UIStore::SwitchMode(int newMode) {
    mode = newMode;
    for (int index = 0; index < grid_.Count(); ++index) {
        RefreshCom(grid_.GetIdByIndex(index));
    }
    storeCom->modeCtrl->SetSelectedIndex(mode);
    for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
        tabs_[tab]->Get("img").SetTint(tab == mode ? Color::WHITE : Color::GRAY);
    }
}

void UIStore::SetItemId(int id) {
    const auto& item = DB().ItemDB->GetRow(id);
    itemId = id;
    price = item.value();
    grid_.MarkSelected(id);
    storeCom->saleCtrl->SetSelectedIndex(DETAILS);
    // An item with a price of 0 cannot be sold, so both the button and the price disappear.
    storeCom->sellBtn->SetVisible(price > 0);
    storeCom->priceText->SetVisible(price > 0);
    storeCom->nameText->SetText(item.name());
    storeCom->introText->SetText(item.desc());
    storeCom->priceText->SetVar("num", price).FlushVars();
    storeCom->itemSaleLoader->SetUrl(DB().ItemDB->GetUrl(id));
    RefreshCount();
    SetNum(0);
}

void UIStore::RefreshCount() {
    count = StoreManager::Instance().GetItem(itemId);
    storeCom->countText->SetVar("count", count).FlushVars();
    // The maximum is at least 1, so the slider keeps a range even when nothing is held. SetNum
    // still limits the amount to count, which is then 0.
    storeCom->numSlider->self->SetMax(static_cast<float>(std::max(count, 1)));
}

void UIStore::SetNum(int chosen) {
    num = std::clamp(chosen, 0, count);
    storeCom->numSlider->self->SetValue(static_cast<float>(num));
    storeCom->numText->SetText(num);
}

void UIStore::OnUnitBtnClick(int id) {
    grid_.ShowRedDot(id, false);
    SetItemId(id);
}

void UIStore::OnSliderChange() {
    // The cast drops the fraction, so 3.7 becomes 3, and SetNum puts the slider back on that whole
    // number. The value passes through 64 bits because a float near the top of the int range can
    // round up to 2147483648, which an int cannot hold.
    SetNum(Counts::Saturate(static_cast<std::int64_t>(storeCom->numSlider->self->Value())));
}

void UIStore::OnSellBtnClick() {
    // The first press after selecting an item only reveals the amount page, as num is still 0.
    // Once an amount is chosen, the next press sells it: 30 units at a price of 5 bring 150 coins.
    storeCom->saleCtrl->SetSelectedIndex(AMOUNT);
    if (num <= 0) {
        return;
    }
    const std::int64_t coins = Counts::Times(price, num);
    StoreManager::Instance().Add(ItemIds::COIN, coins);
    MsgManager::Instance().PopupItemTip(ItemIds::COIN, Counts::Saturate(coins));
    StoreManager::Instance().Sub(itemId, num);
    // Selecting the same item again returns to the details page, reads the remaining count and
    // sets the amount to 0, so a further sale needs a new choice.
    SetItemId(itemId);
}

void UIStore::OnNewItemGet(int id) {
    if (DB().ItemDB->Visible(id)) {
        AddCom(id);
        grid_.ShowRedDot(id);
    }
}

void UIStore::OnItemChange(int id) {
    if (grid_.Contains(id)) {
        RefreshCom(id);
    }
    if (id == itemId) {
        RefreshCount();
        // Clamps the amount to the new count: with 8 chosen and the stock falling from 10 to 5, 5
        // remain chosen.
        SetNum(num);
    }
}

} // namespace Deepward

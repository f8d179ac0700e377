/*
 * Runs the workshop window: one grid cell for each recipe, and a detail pane for the selected one.
 * A tap goes through SwitchCraft, which stores the id and redraws name, icon, owned count and
 * materials from it. Crafting is handed to CraftManager, and nothing is redrawn there: the count
 * and the material slots follow when OnItemChange arrives. Unlock and delist events add, show or
 * hide cells while the window is open.
 */
#include "city/windows/UICraft.h"

#include "city/CraftManager.h"
#include "city/StoreManager.h"
#include "city/windows/HoldGesture.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/EventManager.h"
#include "core/RedDotManager.h"

#include <algorithm>

namespace Deepward {

void UICraft::Awake(Handle<Node> go) {
    FUICraftUI::Awake(go);
    // The slots must be bound before InitList, which ends by showing or hiding materials through
    // them.
    materials_ = {CostSlot(*craftCom->item1Com, *craftCom->item1Text),
                  CostSlot(*craftCom->item2Com, *craftCom->item2Text),
                  CostSlot(*craftCom->item3Com, *craftCom->item3Text)};
    HoldGesture::Repeat(*craftCom->createBtn, {this, &UICraft::OnCreateBtnClick});
    craftCom->createBtn->OnClick().Add(this, &UICraft::OnCreateBtnClick);
    craftCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    InitList();

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnCraftUnlock, this, &UICraft::OnCraftUnlock);
    bus.AddEventListener(EventEnum::OnCraftDelist, this, &UICraft::OnCraftDelist);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UICraft::OnItemChange);
}

void UICraft::Dispose() {
    // Closing the window confirms all the craft dots at once. A tap on a cell only hides the dot
    // on that cell, so the manager keeps it until here.
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Craft);
    FUICraftUI::Dispose();
}

void UICraft::InitList() {
    const CraftManager& crafts = CraftManager::Instance();
    grid_.Bind(*craftCom->craftList, {this, &UICraft::OnUnitBtnClick});
    for (const int craftId : crafts.SortedCrafts()) {
        // A recipe that cannot be crafted gets a cell too, which RefreshCom then hides. The grid
        // thus holds an entry for each sorted recipe, seen or not.
        AddCom(craftId);
        RefreshCom(craftId);
    }
    for (const int craftId : RedDotManager::Instance().GetRedDots(RedDotType::Craft)) {
        grid_.ShowRedDot(craftId);
    }
    if (grid_.Count() > 0) {
        SwitchCraft(grid_.GetIdByIndex(0));
    } else {
        // With no recipes nothing is selected, so an empty material list clears the slots and the
        // button goes away.
        ShowMaterials({});
        craftCom->createBtn->SetVisible(false);
    }
}

void UICraft::AddCom(int craftId) {
    // The place comes from the sorted order, so a recipe unlocked later lands among its neighbours
    // and not at the end.
    grid_.Insert(PlaceOf(craftId, CraftManager::Instance().SortedCrafts()), craftId,
                 DB().ItemDB->GetUrl(craftId), DB().ItemDB->GetName(craftId));
}

void UICraft::RefreshCom(int craftId) {
    grid_.CellOf(craftId).SetVisible(CraftManager::Instance().Craftable(craftId));
}

void UICraft::SwitchCraft(int craftId) {
    selectedCraftId = craftId;
    grid_.MarkSelected(craftId);
    craftCom->createBtn->SetVisible(CraftManager::Instance().Craftable(craftId));
    RefreshCraftInfo();
}

void UICraft::RefreshCraftInfo() {
    const auto& items = DB().ItemDB;
    craftCom->nameText->SetText(items->GetName(selectedCraftId));
    craftCom->introText->SetText(items->GetRow(selectedCraftId).desc());
    craftCom->craftLoader->SetUrl(items->GetUrl(selectedCraftId));
    RefreshCount();
    ShowMaterials(items->GetMaterial(selectedCraftId));
}

void UICraft::RefreshCount() {
    // SetVar only fills in the template variable; FlushVars makes the text show it.
    craftCom->countText->SetVar("count", StoreManager::Instance().GetItem(selectedCraftId))
        .FlushVars();
}

void UICraft::ShowMaterials(const ItemDic& materials) {
    // Hiding every slot first matters when the new recipe needs fewer materials: going from three
    // to one would otherwise leave two old costs on screen.
    std::ranges::for_each(materials_, &CostSlot::Hide);
    std::size_t slot = 0;
    for (const auto& [itemId, count] : materials) {
        // The call to at() throws when a recipe lists more than three materials, one for each
        // slot.
        materials_.at(slot++).Show(itemId, count);
    }
}

void UICraft::OnUnitBtnClick(int craftId) {
    grid_.ShowRedDot(craftId, false);
    SwitchCraft(craftId);
}

void UICraft::OnCreateBtnClick() {
    // A unique item that is already owned ends the call without a tip. Holding the button lands
    // here again and again, so a tip would repeat as well.
    if (DB().ItemDB->Unique(selectedCraftId) && StoreManager::Instance().Owned(selectedCraftId)) {
        return;
    }
    const bool crafted = CraftManager::Instance().TryCreatCraft(selectedCraftId, 1);
    tips_.Report(selectedCraftId, crafted, DB().ItemDB->GetRow(selectedCraftId).message());
}

void UICraft::OnCraftUnlock(int craftId) {
    // A recipe that was delisted still has its hidden cell, and unlocking it again only has to
    // show that one.
    if (!grid_.Contains(craftId)) {
        AddCom(craftId);
    }
    RefreshCom(craftId);
    grid_.ShowRedDot(craftId);
}

void UICraft::OnCraftDelist(int craftId) {
    RefreshCom(craftId);
    if (craftId == selectedCraftId) {
        craftCom->createBtn->SetVisible(false);
    }
}

void UICraft::OnItemChange(int itemId) {
    if (itemId == selectedCraftId) {
        RefreshCount();
    }
    // The slots get every item change, whichever item it is, as a material can run short or fill
    // up while its recipe is selected.
    for (const CostSlot& material : materials_) {
        material.OnItemChange(itemId);
    }
}

} // namespace Deepward

/*
 * Shows one item of a price and colours its amount by whether the stock covers it. Show remembers
 * the item and the count, so that OnItemChange can later rewrite the text alone.
 */
#include "city/windows/CostSlot.h"

#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/NumberTexts.h"
#include "core/RcrsSetting.h"

namespace Deepward {

void CostSlot::Show(int itemId, int count) {
    const auto& items = DB().ItemDB;
    const bool used = count > 0 && items->IsItem(itemId);
    // Stored before the call to OnItemChange below, which ignores an id other than itemId_.
    itemId_ = itemId;
    count_ = count;
    unit_->SetVisible(used);
    text_->SetVisible(used);
    if (used) {
        unit_->itemLoader->SetUrl(items->GetUrl(itemId));
        unit_->countText->SetText(items->GetName(itemId));
        OnItemChange(itemId);
    }
}

void CostSlot::OnItemChange(int itemId) const {
    if (itemId == itemId_) {
        ShowHeld(*text_, StoreManager::Instance().GetItem(itemId), count_);
    }
}

void CostSlot::ShowHeld(Label& text, int held, int needed) {
    text.SetText(Utils::SimplifyInt(held) + "/" + Utils::SimplifyInt(needed));
    // Compares the real numbers, not the shortened texts: 3 of 5 is red, 5 of 5 is white.
    text.SetColor(held < needed ? RcrsSetting::COLOR_LACK_RED : RcrsSetting::COLOR_WHITE);
}

} // namespace Deepward

/*
 * Fills a shop's grid of goods, shows the selected one with its price and owned count, and passes
 * purchases on to ShopManager. Bind has to run first, since it supplies the widgets that the other
 * methods write to. Show stores the good's id, and the count, the uniqueness test and Buy all read
 * that id back, so they need a good to have been shown.
 */
#include "city/windows/ShopCounter.h"

#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ShopDBManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Loader.h"

namespace Deepward {

void ShopCounter::Stock(int goodId, const std::vector<int>& sortedGoods, bool onSale) {
    // A good that leaves the sale keeps its cell, which is only hidden, so stocking it again needs
    // no second insert.
    if (!goods.Contains(goodId)) {
        const auto& good = DB().ShopDB->GetRow(goodId);
        goods.Insert(PlaceOf(goodId, sortedGoods), goodId, DB().ItemDB->GetUrl(good.item_id()),
                     good.name());
    }
    goods.CellOf(goodId).SetVisible(onSale);
}

void ShopCounter::Delist(int goodId, bool onSale) {
    if (goods.Contains(goodId)) {
        goods.CellOf(goodId).SetVisible(onSale);
    }
    if (goodId == selectedGoodId) {
        showcase_.buyBtn->SetVisible(false);
    }
}

void ShopCounter::Show(int goodId) {
    selectedGoodId = goodId;
    const auto& good = DB().ShopDB->GetRow(goodId);
    const auto& item = DB().ItemDB->GetRow(good.item_id());
    goods.MarkSelected(goodId);
    showcase_.nameText->SetText(item.name());
    showcase_.introText->SetText(item.desc());
    showcase_.goodLoader->SetUrl(DB().ItemDB->GetUrl(good.item_id()));
    showcase_.buyBtn->SetVisible(true);
    price_.Show(good.need1(), good.need1_num());
    RefreshCount();
}

void ShopCounter::ShowNothing() {
    price_.Hide();
    showcase_.buyBtn->SetVisible(false);
}

void ShopCounter::OnItemChange(int itemId) const {
    // Id 0 means that no good has been shown yet; testing it first avoids looking up a shop row
    // for it.
    if (selectedGoodId != 0 && itemId == SelectedItemId()) {
        RefreshCount();
    }
    price_.OnItemChange(itemId);
}

bool ShopCounter::IsUnique() const {
    return DB().ItemDB->Unique(SelectedItemId());
}

void ShopCounter::BuyOne() {
    // Only a unique item that is already owned is refused here; Buy itself makes no such test.
    if (!IsUnique() || !StoreManager::Instance().Owned(SelectedItemId())) {
        Buy(1);
    }
}

void ShopCounter::Buy(int count) {
    const bool bought = ShopManager::Instance().TryPurchase(selectedGoodId, count);
    tips_.Report(selectedGoodId, bought, DB().ShopDB->GetRow(selectedGoodId).message());
}

int ShopCounter::SelectedItemId() const {
    return DB().ShopDB->GetRow(selectedGoodId).item_id();
}

void ShopCounter::RefreshCount() const {
    const int owned = StoreManager::Instance().GetItem(SelectedItemId());
    showcase_.countText->SetVar("count", owned).FlushVars();
}

} // namespace Deepward

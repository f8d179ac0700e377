#pragma once

#include "city/windows/CostSlot.h"
#include "city/windows/ItemGrid.h"
#include "city/windows/PurchaseTips.h"

class Loader;

namespace Deepward {

/// What the city's market and the shops of the map share: the goods, the one on show with its
/// price, and buying it.
class ShopCounter {
public:
    /// Takes the widgets of a shop's binding. `onClick` gets the id of a tapped good.
    template <class Com>
    void Bind(Com& com, const Callback<int>& onClick) {
        goods.Bind(*com.goodList, onClick);
        price_ = CostSlot(*com.itemCom, *com.itemText);
        showcase_ = {com.nameText, com.introText, com.countText, com.goodLoader, com.buyBtn};
    }

    /// Gives a good its cell if it has none, and shows that only while the good is on sale.
    void Stock(int goodId, const std::vector<int>& sortedGoods, bool onSale);
    /// A good on show can no longer be bought.
    void Delist(int goodId, bool onSale);
    void Show(int goodId);
    void ShowNothing();
    void OnItemChange(int itemId) const;

    int SelectedGoodId() const { return selectedGoodId; }
    /// Whether the good on show is an item of which a player can own only one.
    bool IsUnique() const;
    /// Does nothing when the good is unique and owned already.
    void BuyOne();
    void Buy(int count);

    ItemGrid goods;

private:
    struct Showcase {
        Handle<Label> nameText;
        Handle<Label> introText;
        Handle<Label> countText;
        Handle<Loader> goodLoader;
        Handle<Node> buyBtn;
    };

    int SelectedItemId() const;
    void RefreshCount() const;

    int selectedGoodId = 0;
    Showcase showcase_;
    CostSlot price_;
    PurchaseTips tips_;
};

} // namespace Deepward

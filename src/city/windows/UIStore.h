#pragma once

#include "city/windows/ItemGrid.h"
#include "ui/bindings/City/FUIStoreUI.h"

#include <array>

namespace Deepward {

/// The warehouse: what the player holds, by kind, and the sale of it for coins.
class UIStore : public FGUI::City::FUIStoreUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    enum SalePage { DETAILS = 0, AMOUNT = 1, NOTHING_SELECTED = 2 };

    void InitList();
    void AddCom(int id);
    void RefreshCom(int id);
    void SwitchMode(int newMode);
    void SetItemId(int id);
    void RefreshCount();
    void SetNum(int chosen);

    void OnUnitBtnClick(int id);
    void OnSliderChange();
    void OnSellBtnClick();
    void OnNewItemGet(int id);
    void OnItemChange(int id);

    int itemId = 0;
    /// How many of the selected item are held, and how many of them are chosen for sale.
    int count = 0;
    int num = 0;
    int price = 0;
    /// The tab: 0 shows everything, any other the items whose type is one higher.
    int mode = 0;
    ItemGrid grid_;
    std::array<Handle<Button>, 5> tabs_;
};

} // namespace Deepward

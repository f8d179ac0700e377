/*
 * Declares the workshop window, which keeps one recipe selected and redraws its details when an
 * event concerns it.
 */
#pragma once

#include "city/windows/CostSlot.h"
#include "city/windows/ItemGrid.h"
#include "city/windows/PurchaseTips.h"
#include "core/ItemDic.h"
#include "ui/bindings/City/FUICraftUI.h"

#include <array>

namespace Deepward {

/// The workshop: the recipes on offer. Holding the button crafts piece after piece.
class UICraft : public FGUI::City::FUICraftUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    void InitList();
    void AddCom(int craftId);
    void RefreshCom(int craftId);
    void SwitchCraft(int craftId);
    void RefreshCraftInfo();
    void RefreshCount();
    void ShowMaterials(const ItemDic& materials);

    void OnUnitBtnClick(int craftId);
    void OnCreateBtnClick();
    void OnCraftUnlock(int craftId);
    void OnCraftDelist(int craftId);
    void OnItemChange(int itemId);

    // Stays 0 until the first SwitchCraft, and for as long as there is no recipe to select.
    int selectedCraftId = 0;
    ItemGrid grid_;
    // Bound to the three item cells in Awake; a recipe can show no more materials than this.
    std::array<CostSlot, 3> materials_;
    PurchaseTips tips_;
};

} // namespace Deepward

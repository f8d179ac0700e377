#pragma once

#include "city/windows/CostSlot.h"
#include "city/windows/ItemGrid.h"
#include "config/StrengthenType.h"
#include "ui/bindings/City/FUIStrengthenUI.h"

namespace Deepward {

/// Sells the levels of the five team bonuses and lists those that the team has.
class UIStrengthen : public FGUI::City::FUIStrengthenUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void InitList();
    void RefreshUnitCom(StrengthenType type);
    void RefreshBottomInfoCom(StrengthenType type);
    void RefreshSelectedCom();
    void OnUnitBtnClick(int typeNumber);
    void OnPosBtnClick();

    StrengthenType selectedType_ = StrengthenType::Health;
    ItemGrid grid_;
    CostSlot cost_;
};

} // namespace Deepward

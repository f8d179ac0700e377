#pragma once

#include "city/windows/CostSlot.h"
#include "city/windows/ItemGrid.h"
#include "ui/bindings/City/FUIConstructUI.h"

#include <array>
#include <map>

namespace Deepward {

/// The buildings that can be built or already stand. All houses share the first cell, which shows
/// the next one of the chain.
class UIConstruct : public FGUI::City::FUIConstructUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    void InitList();
    void AddCom(int index, int cellId);
    void RefreshCom(int cellId);
    void SetRedDotVisible(int cellId);
    void SwitchBuild(int buildingId);
    void RefreshSelectedBuildCom();

    void OnBuildBtnClick(int cellId);
    void OnConstructBtnClick();
    void OnBuildingUnlock(int buildingId);
    void OnConstruct(int buildingId);
    void OnItemChange(int itemId);
    void OnBuildingRequireStatusChange(int buildingId);

    int selectedBuildingId = 0;
    /// The buildings that are new in this window, and whether their cell has been tapped.
    std::map<int, bool> clickRecord;
    ItemGrid grid_;
    std::array<CostSlot, 3> materials_;
};

} // namespace Deepward

#pragma once

#include "city/windows/BuildingButtons.h"
#include "ui/bindings/City/FUIAMidCityUI.h"

namespace Deepward {

/// The left page of the city screen: the town, with its economy and the gate to the wilds.
class UIAMidCity : public FGUI::City::FUIAMidCityUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void OnBuildingRequireStatusChange(int /*buildingId*/) { buildings_.RefreshBtn(*constructBtn); }

    BuildingButtons buildings_;
};

} // namespace Deepward

#pragma once

#include "city/windows/BuildingButtons.h"
#include "config/AttributeType.h"
#include "config/StrengthenType.h"
#include "ui/bindings/City/FUIBMidCityUI.h"

namespace Deepward {

/// The right page of the city screen: the hill, where the team and the role grow stronger.
class UIBMidCity : public FGUI::City::FUIBMidCityUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void OnStrengthenNeedStatusChange(StrengthenType /*type*/) {
        buildings_.RefreshBtn(*strengthenBtn);
    }
    void OnAllocatablePointUse(AttributeType /*type*/) { RefreshArmamentBtn(); }
    void RefreshArmamentBtn() { buildings_.RefreshBtn(*armamentBtn); }

    BuildingButtons buildings_;
};

} // namespace Deepward

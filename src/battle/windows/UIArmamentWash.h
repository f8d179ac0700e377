#pragma once

#include "battle/Armament.h"
#include "ui/bindings/City/FUIArmamentWashUI.h"

namespace Deepward {

/// Draws one of an armament's further attributes anew. The first wash fixes which one, for good.
class UIArmamentWash : public FGUI::City::FUIArmamentWashUI {
public:
    void Awake(Handle<Node> go) override;
    void SetArmament(const ArmamentPtr& armament);

private:
    void InitAttributeList();
    void RefreshAttributeList();
    void RefreshMaterialInfo();
    void RefreshMode();
    void OnPosBtnClick();
    bool TryWash();

    ArmamentPtr selectedArmament;
    int selectedAttributeIndex = -1;
};

} // namespace Deepward

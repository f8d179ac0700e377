#pragma once

#include "battle/Armament.h"
#include "ui/bindings/City/FUIRoleArmamentUI.h"

namespace Deepward {

/// The stored armaments of one kind, from which to fill an empty slot.
class UIRoleArmament : public FGUI::City::FUIRoleArmamentUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;
    void SetType(ArmamentType type);

private:
    void RefreshArmamentCountInfo();
    void OnArmamentCountChange(int /*serialIdOrIndex*/) { RefreshArmamentCountInfo(); }

    ArmamentType selectedType = ArmamentType::Weapon;
};

} // namespace Deepward

#pragma once

#include "battle/Armament.h"
#include "ui/bindings/City/FUIRoleUI.h"

namespace Deepward {

/// The player's character: name and level, the worn armaments, the suits, and the attribute points.
class UIRole : public FGUI::City::FUIRoleUI {
public:
    void Awake(Handle<Node> go) override;
    /// The opener must call it. In the city a second weapon can be changed even where it is idle.
    void SetCitin(bool inCity);

private:
    struct Slot {
        Handle<Button> button;
        ArmamentType type;
        bool primary;

        ArmamentPtr Worn() const;
    };

    void InitSlots();
    bool IsUsable(const Slot& slot) const;
    void RefreshEquipment();
    void RefreshEquipUnitCom(const Slot& slot) const;
    void RefreshTotalScore();
    void OnSlotClick(const Slot& slot) const;
    void OnArmamentAttributeChange(int /*serialId*/) { RefreshEquipment(); }
    void OnArmamentEquipChange(const ArmamentPtr&, const ArmamentPtr&) { RefreshEquipment(); }

    void InitSuitBtns();
    void RefreshSuitBtns();

    void RefreshRoleName();
    void OnChangeNameBtnClick();
    void RefreshRoleLevel();
    void RefreshExperienceProgressBar();

    void InitAttributeList();
    void RefreshAttributes();
    void OnAllocatablePointUse(AttributeType /*type*/) { RefreshAttributes(); }

    std::vector<Slot> slots_;
    bool citin = false;
};

} // namespace Deepward

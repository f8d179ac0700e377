#pragma once

#include "battle/Armament.h"
#include "platform/ui/Button.h"
#include "ui/bindings/City/FUIArmamentUI.h"

namespace Deepward {

/// One armament, beside the worn one of its kind, and the seven things that can be done with it
/// (UIArmamentOperations.cpp). What was put on or taken off here counts once the window closes.
class UIArmament : public FGUI::City::FUIArmamentUI {
public:
    /// In the order of their buttons.
    enum class ArmamentOperateEnum { Strenthen, Recast, Identify, Wash, Lock, Equip, Disassemble };

    static void Open(const ArmamentPtr& armament);

    void Awake(Handle<Node> go) override;
    void Dispose() override;
    void SetArmament(const ArmamentPtr& armament);

private:
    void OnArmamentChange(int serialId);
    void Refresh();
    void RefreshSelectedInfo();
    void RefreshCompareInfo();
    /// The worn piece of its kind; null when there is none, or when it is worn itself.
    ArmamentPtr ComparedArmament() const;

    Button& ButtonOf(ArmamentOperateEnum operation) const;
    void InitOperateList();
    void RefreshOperateList();
    void Strenthen();
    void Recast();
    void Identify();
    void Wash();
    void Lock();
    void Equip();
    void Disassemble();
    /// If not, the player is told why.
    bool CheckDestroyable() const;

    ArmamentPtr selectedArmament;
};

} // namespace Deepward

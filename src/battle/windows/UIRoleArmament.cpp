/*
 * Lists the stored armaments of one type and switches the window between its filled and empty
 * states. SetType must follow the opening, as it builds the grid. Later gains and disassemblies
 * only recheck whether a piece of that type is left.
 */
#include "battle/windows/UIRoleArmament.h"

#include "battle/ArmamentManager.h"
#include "battle/windows/ArmamentGrid.h"
#include "core/EventManager.h"
#include "core/RedDotManager.h"

#include <algorithm>

namespace Deepward {

void UIRoleArmament::Awake(Handle<Node> go) {
    FUIRoleArmamentUI::Awake(go);
    armamentCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    for (const char* event : {EventEnum::OnNewArmamentGet, EventEnum::OnArmamentDisassemble}) {
        EventManager::Instance().AddEventListener(event, this,
                                                  &UIRoleArmament::OnArmamentCountChange);
    }
}

void UIRoleArmament::Dispose() {
    // The armament red dots are confirmed on closing, not on opening.
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Armament);
    FUIRoleArmamentUI::Dispose();
}

void UIRoleArmament::SetType(ArmamentType type) {
    // Must precede the count refresh, whose search compares against it.
    selectedType = type;
    armamentCom->armamentList->AddComponent<ArmamentGrid>().InitArmamentList(type);
    RefreshArmamentCountInfo();
}

void UIRoleArmament::RefreshArmamentCountInfo() {
    const bool hasAny =
        std::ranges::any_of(ArmamentManager::Instance().Armaments(), [this](const auto& entry) {
            return entry.second->Type() == selectedType;
        });
    // Page 1 is for at least one match, page 0 for none; an empty store gives 0.
    armamentCom->countCtrl->SetSelectedIndex(hasAny ? 1 : 0);
}

} // namespace Deepward

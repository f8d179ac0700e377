/*
 * Turns the player's answer into a call on the battle window. Fleeing ends a trial run at once but
 * only starts the escape in other fights; both answers end in Resume.
 */
#include "battle/windows/UIEscapeConfirm.h"

#include "battle/BattleManager.h"
#include "battle/windows/UIBattle.h"
#include "rogue/GlobalInfo.h"
#include "ui/UIManager.h"

namespace Deepward {

void UIEscapeConfirm::Awake(Handle<Node> go) {
    FUIEscapeConfirmUI::Awake(go);
    escapeConfirmCom->posBtn->OnClick().Add(this, &UIEscapeConfirm::Flee);
    escapeConfirmCom->negBtn->OnClick().Add(this, &UIEscapeConfirm::Resume);
    if (GlobalInfo::Instance().isRogue) {
        escapeConfirmCom->info->SetText("逃跑将使试炼结束");
    }
}

void UIEscapeConfirm::Flee() {
    UIBattle& battle = *UIManager::Instance().TryGetView<UIBattle>();
    if (GlobalInfo::Instance().isRogue) {
        battle.FleeTrial();
    } else {
        battle.StartToPrepareEscaping();
    }
    // An escape that is still being prepared needs the battle to run on, so fleeing lifts the
    // pause as well.
    Resume();
}

void UIEscapeConfirm::Resume() {
    BattleManager::Instance().ContinueBattle();
    RemoveSelf();
}

} // namespace Deepward

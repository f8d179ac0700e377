/*
 * Shows one unit under a button whose caption and effect both depend on whether UITrain_rogue is
 * open.
 */
#include "rogue/windows/UIRecuit_rogue.h"

#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "rogue/TrialCamp.h"
#include "rogue/windows/UITrain_rogue.h"

namespace Deepward {

void UIRecuit_rogue::Awake(Handle<Node> go) {
    UIRecuit::Awake(go);
    recuitCom->closeBtn->SetVisible(false);
}

void UIRecuit_rogue::SetHeroId(int id) {
    const bool training = UITrain_rogue::IsOpen();
    Present(id, training);
    recuitCom->confirmBtn->SetTitle(training ? "接受" : "招募");
}

void UIRecuit_rogue::OnConfirmBtnClick() {
    // Asked afresh rather than remembered from SetHeroId, so this has to come before
    // "CloseTrainUI", on which UITrain_rogue removes itself.
    if (UITrain_rogue::IsOpen()) {
        TrialCamp::Upgrade(heroId);
    } else {
        TrialCamp::Recruit(heroId);
    }
    MsgManager::Instance().PopupTextTip(DB().HeroDB->GetRow(heroId).message());
    EventManager::Instance().TriggerEvent("CloseTrainUI");
    EventManager::Instance().TriggerEvent("BtnToAsh");
    RemoveSelf();
}

} // namespace Deepward

/*
 * Offers two ways to deal with a dead unit: revive it for a material or bury it for a reward.
 * SetHeroId stores the id that the button handlers use, so it must run before they do. Reviving
 * acts at once, while burying passes through a confirmation that leads to Bury. ExploreManager
 * decides whether either succeeds, and the window closes only after success or when the player
 * dismisses it.
 */
#include "city/windows/UIRevive.h"

#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "core/CommonSetting.h"
#include "core/MsgManager.h"
#include "platform/ui/Loader.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"

namespace Deepward {

void UIRevive::Awake(Handle<Node> go) {
    FUIReviveUI::Awake(go);
    revivePointCom->reviveBtn->OnClick().Add(this, &UIRevive::OnReviveBtnClick);
    revivePointCom->buryBtn->OnClick().Add(this, &UIRevive::OnBuryBtnClick);
    revivePointCom->quitBtn->OnClick().Add(this, &FUI::RemoveSelf);
    revivePointCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

void UIRevive::SetHeroId(int id) {
    heroId = id;
    const auto& heroes = DB().HeroDB;
    revivePointCom->self->Get<Loader>("heroLoader").SetUrl(heroes->GetUrl(id));
    revivePointCom->infoText->SetVar("name", heroes->GetName(id)).FlushVars();
    Label& price = revivePointCom->reviveBtn->TitleLabel();
    // The label has two variables, and one flush after the second shows both together.
    price.SetVar("count", heroes->GetReviveCost(id));
    price.SetVar("name", DB().ItemDB->GetName(ItemIds::REVIVE_MATERIAL)).FlushVars();
}

void UIRevive::OnReviveBtnClick() {
    if (!ExploreManager::Instance().TryReviveDead(heroId, 1)) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_LACK_OF_ITEM);
        return;
    }
    MsgManager::Instance().PopupTextTip(DB().HeroDB->GetRow(heroId).message());
    RemoveSelf();
}

void UIRevive::OnBuryBtnClick() {
    const auto& hero = DB().HeroDB->GetRow(heroId);
    // A hero whose immortal value is above 0 gets an alert and never reaches the confirmation, so
    // Bury does not run for it from here.
    if (hero.immortal() > 0) {
        UIManager::Instance().Alert("该单位是不朽的");
    } else {
        UIManager::Instance().Confirm("确认埋葬" + hero.name() + "？", {this, &UIRevive::Bury});
    }
}

void UIRevive::Bury() {
    // When the burial is refused, nothing is logged or shown and the window stays open.
    if (ExploreManager::Instance().TryBuryDead(heroId, 1)) {
        StatSDK::Instance().Event("DW_bury_" + std::to_string(heroId));
        MsgManager::Instance().PopupItemTip(ItemIds::BURY_REWARD,
                                            DB().HeroDB->GetBuryReward(heroId));
        RemoveSelf();
    }
}

} // namespace Deepward

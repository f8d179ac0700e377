/*
 * Presents one hero and carries out its recruitment or training through HeroManager. SetHeroId
 * derives the wording from the hero's predecessor, lets Present fill the labels and pictures, and
 * puts the cost on the confirm button. The stored heroId is what OnConfirmBtnClick later acts on,
 * so SetHeroId has to run before the player can confirm. Awake connects the buttons first.
 */
#include "city/windows/UIRecuit.h"

#include "city/HeroManager.h"
#include "city/windows/HeroCell.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "platform/ui/Loader.h"
#include "services/StatSDK.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

namespace Deepward {

std::string UIRecuit::CostText(int heroId) {
    return DB().ItemDB->ItemDicToStr(DB().HeroDB->GetNeedItems(heroId));
}

void UIRecuit::Present(int id, bool training) {
    heroId = id;
    FGUI::City::FUIRecuitCom& content = *recuitCom;
    const auto& heroes = DB().HeroDB;
    const auto& hero = heroes->GetRow(heroId);
    const std::string type = training ? "训练" : "招募";
    content.title->SetVar("type", type).FlushVars();
    content.introText->SetVar("type", type).SetVar("name", hero.name()).FlushVars();
    content.self->Get<Loader>("heroLoader").SetUrl(heroes->GetUrl(heroId));
    content.self->Get<Loader>("levelLoader").SetUrl(heroes->GetLevelUrlTypeTwo(heroId));
    content.skillText->SetVar("name", hero.skill_name()).FlushVars();
    content.self->Get<Label>("buffText")
        .SetVar("name", HeroCell::ExtraSkillName(heroId))
        .FlushVars();
    content.hpText->SetVar("num", hero.HP()).FlushVars();
    content.atkText->SetVar("num", hero.ATK()).FlushVars();
    content.speedText->SetVar("num", hero.SPEED()).FlushVars();
}

void UIRecuit::Awake(Handle<Node> go) {
    FUIRecuitUI::Awake(go);
    // OnConfirmBtnClick is virtual, so the member pointer reaches the override of a derived
    // window, which need not register its own handler.
    recuitCom->confirmBtn->OnClick().Add(this, &UIRecuit::OnConfirmBtnClick);
    recuitCom->quitBtn->OnClick().Add(this, &FUI::RemoveSelf);
    recuitCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &UIRecuit::OnMaskClick);
}

void UIRecuit::SetHeroId(int id) {
    // Training is meant when the predecessor's id is itself a hero; otherwise the window speaks of
    // recruiting. The choice changes only the words shown, as the confirm handler makes the same
    // TryRecuit call for both.
    Present(id, DB().HeroDB->IsHero(DB().HeroDB->GetPreHeroId(id)));
    recuitCom->confirmBtn->TitleLabel().SetVar("cost", CostText(id)).FlushVars();
}

void UIRecuit::OnConfirmBtnClick() {
    HeroManager& roster = HeroManager::Instance();
    if (!roster.TryRecuit(heroId, 1)) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_LACK_OF_ITEM);
        return;
    }
    // On the first entry the team data becomes this single hero with the count GetHero reports. It
    // is set before the event fires, so listeners find it in place.
    if (MapManager::Instance().FirstTimeEnter()) {
        ExploreManager::Instance().SetData(ExploreDataType::Team,
                                           {{heroId, roster.GetHero(heroId)}});
        EventManager::Instance().TriggerEvent(EventEnum::OnRecuitToTeam);
    }
    MsgManager::Instance().PopupTextTip(DB().HeroDB->GetRow(heroId).message());
    RemoveSelf();
    StatSDK::Instance().Event("DW_recruit_hero_" + std::to_string(heroId));
}

void UIRecuit::OnMaskClick() {
    if (MapManager::Instance().Citin()) {
        RemoveSelf();
    }
}

} // namespace Deepward

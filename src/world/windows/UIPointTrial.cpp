/*
 * Fills the point window for a camp or a chest of the trial, using the same labels and buttons as
 * an ordinary point. SetPointInfoType_rouge keeps the room and passes control to ShowCamp or
 * ShowChest. Both offer LeaveTrialRoom, which reports the room as won, exits the point and returns
 * to the trial's map.
 */
#include "city/windows/Open.h"
#include "config/ItemIds.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/windows/MapNode.h"
#include "rogue/windows/TrialFlow.h"
#include "rogue/windows/UIHeroSelectUI_rogue.h"
#include "rogue/windows/UITeamBag_rogue.h"
#include "rogue/windows/UITrain_rogue.h"
#include "world/windows/UIPoint.h"

namespace Deepward {
namespace {

void SetAction(Button& button, const std::string& caption, const Action& action) {
    // Needed for the two extra buttons, which Awake hides.
    button.SetVisible(true);
    button.SetTitle(caption);
    // Replaces any earlier action; ShowChest relies on this to turn its open button into a leave
    // button.
    button.OnClick().Set(action);
}

void OfferRecruits() {
    UIManager::Instance().PopupView<UIHeroSelectUI_rogue>().SetHeroId(0);
}

} // namespace

void UIPoint::SetPointInfoType_rouge(MapNode& node) {
    trialRoom = node;
    // Without the close button the room is left through LeaveTrialRoom, so the victory is not
    // skipped.
    pointCom->closeBtn->SetVisible(false);
    pointCom->detailText->SetVisible(false);
    // Any room that is not a camp is shown as a chest.
    if (node.Room().roomType == RoomType::Camp) {
        ShowCamp();
    } else {
        ShowChest();
    }
}

void UIPoint::ShowCamp() {
    pointCom->titleText->SetText("营地");
    pointCom->introText->SetText("一个休息处");
    pointCom->sceneLoader->SetUrl("ui://askus2z5ithmdy");
    SetAction(*pointCom->posBtn, "招募新兵", {this, OfferRecruits});
    SetAction(*pointCom->negBtn, "选择一名英雄升级", {this, Deepward::Open<UITrain_rogue>});
    SetAction(*pointCom->rogueBtn, "上阵队伍", {this, Deepward::Open<UITeamBag_rogue>});
    SetAction(*pointCom->rogue_2Btn, "离开", {this, &UIPoint::LeaveTrialRoom});
    EventManager::Instance().AddEventListener("BtnToAsh", this, &UIPoint::BtnToAsh);
}

void UIPoint::BtnToAsh() {
    // Recruiting and upgrading are blocked together, as one use spends the camp. The buttons for
    // the team and for leaving keep working.
    pointCom->posBtn->SetInteractable(false);
    pointCom->negBtn->SetInteractable(false);
    GlobalInfo::Instance().RandomheroID();
    trialRoom->UseCamp();
}

void UIPoint::ShowChest() {
    pointCom->titleText->SetText("财宝");
    pointCom->introText->SetText("你发现了一个" + trialRoom->Room().chestName);
    pointCom->sceneLoader->SetUrl("ui://askus2z5bq1u7");
    pointCom->negBtn->SetVisible(false);
    SetAction(*pointCom->posBtn, "打开宝箱",
              {this, [this] {
                   const int coins = trialRoom->OpenChest();
                   MsgManager::Instance().PopupItemTip(ItemIds::COIN, coins);
                   pointCom->detailText->SetVisible(true);
                   pointCom->detailText->SetText("获得" + std::to_string(coins) + "金币");
                   // Swapping the action here means that a second tap leaves the room instead of
                   // opening the chest again.
                   SetAction(*pointCom->posBtn, "离开", {this, &UIPoint::LeaveTrialRoom});
               }});
}

void UIPoint::LeaveTrialRoom() {
    trialRoom->ThisRoomVictory();
    OnCloseBtnClick_rouge();
}

void UIPoint::OnCloseBtnClick_rouge() {
    ExitPoint();
    TrialFlow::ReturnToMap();
}

} // namespace Deepward

/*
 * Connects one room's button on the map to the run's moves. A click enters the room and brings the
 * token there; arrival opens either a battle or the point view. The outcome comes back through
 * OnBattleWon, OpenChest, UseCamp or ThisRoomVictory, which record it in TrialRun, and ShowMark
 * draws the room's cross and trail from what was recorded.
 */
#include "rogue/windows/MapNode.h"

#include "battle/windows/UIBattle.h"
#include "config/ItemIds.h"
#include "core/AudioManager.h"
#include "core/MsgManager.h"
#include "platform/engine/Image.h"
#include "platform/ui/Button.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/EveryLevel.h"
#include "rogue/windows/LinkLine.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/RoguePlayer.h"
#include "rogue/windows/Rogue_Panel.h"
#include "rogue/windows/RoomBtn.h"
#include "rogue/windows/RougeMapManager.h"
#include "services/BundleManager.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"
#include "world/windows/UIPoint.h"

namespace Deepward {
namespace {

void OnBattleLost() {
    // A loss is only reported here: no mark is set and nothing is paid.
    StatSDK::Instance().Event(TrialRun::RoomEvent("fail"));
}

} // namespace

void MapNode::Init(RougeMapManager& map, const TrialRoom& room) {
    mapManager = map;
    room_ = room;
    Get<Image>("item").ShowFrame(static_cast<int>(room.roomType) - 1);
    if (room.value == TrialMap::BOSS_VALUE) {
        GetComponent<RoomBtn>()->Enlarge();
    }
    GetNode().OnClick().Set(this, &MapNode::OnClick);
    CanClick(false);
}

void MapNode::CanClick(bool open) {
    auto& myBtn = GetNode().To<Button>();
    myBtn.SetInteractable(open);
    // The player plans a route by the rooms ahead, so those keep their colours.
    myBtn.SetGrayed(false);
    Get("halo").SetVisible(open);
    RoomBtn& glow = *GetComponent<RoomBtn>();
    glow.CloseChangeZoom();
    if (open) {
        glow.AddChangeZoom();
    }
}

void MapNode::ShowMark() {
    using TrialRun::Mark;
    const Mark mark = TrialRun::MarkOf(room_);
    // A repeated call adds no second cross. A Standing room gets a cross but no trail, as the way
    // on isn't chosen yet.
    if (mark != Mark::None && !cross_) {
        cross_ = BundleManager::InstantiatePrefab("Rouge/Prefabs/RedX", mapManager->GetNode(),
                                                  GetNode().WorldPosition());
    }
    if (mark == Mark::WentLeft && leftren) {
        leftren->ShowTaken();
    } else if (mark == Mark::WentRight && rightren) {
        rightren->ShowTaken();
    }
}

void MapNode::OnClick() {
    TrialRun::Enter(room_);
    GlobalInfo::Instance().canSlide = false;
    TrialPanels().GetPanel<Rogue_Panel>()->HideMe_m();
    // Shuts the whole row, this room included, so no second click lands on it while the token
    // walks.
    GetNode().Parent()->GetComponent<EveryLevel>()->CloseZoom();
    RoguePlayer& token = mapManager->Token(GetNode());
    // No room leads to the first level, so there is no path to walk and the room starts at once.
    if (room_.level == 1) {
        OnArrival();
    } else {
        token.GoForward(GetNode(), {this, &MapNode::OnArrival});
    }
}

void MapNode::OnArrival() {
    UIManager& windows = UIManager::Instance();
    if (room_.IsFight()) {
        StartBattle();
    } else if (!windows.TryGetView<UIPoint>()) {
        windows.PopupView<UIPoint>().SetPointInfoType_rouge(*this);
    }
}

void MapNode::StartBattle() {
    const auto showBattle = [this] {
        auto& battle = UIManager::Instance().ShowView<UIBattle>();
        battle.rogueEndBattle = {this, &MapNode::OnBattleWon};
        battle.rogueEndBattlefail = {this, OnBattleLost};
    };
    UIBattle::FadeIn(Bgm::Battle, {this, showBattle});
    // Comes after FadeIn, which was given the ordinary battle music.
    if (room_.roomType == RoomType::Boss) {
        AudioManager::Instance().SwitchBgm(Bgm::BossBattle);
    }
}

void MapNode::OnBattleWon() {
    // The win must be recorded before the map shows its progress. allCoin already holds the
    // difficulty's multiple, so the tip names the sum that was paid.
    TrialRun::WinFight(mapManager->Map(), room_);
    mapManager->ShowProgress();
    MsgManager::Instance().PopupItemTip(ItemIds::COIN, room_.allCoin);
    MsgManager::Instance().PopupTextTip("获得" + std::to_string(room_.allExp) + "经验");
    StatSDK::Instance().Event(TrialRun::RoomEvent("success"));
}

int MapNode::OpenChest() {
    return TrialRun::OpenChest(mapManager->Map(), room_);
}

void MapNode::UseCamp() {
    TrialRun::Pass(mapManager->Map(), room_);
}

void MapNode::ThisRoomVictory() {
    // Changes nothing if OpenChest or UseCamp has already passed the room, but the map's progress
    // is still shown.
    TrialRun::Pass(mapManager->Map(), room_);
    mapManager->ShowProgress();
}

} // namespace Deepward

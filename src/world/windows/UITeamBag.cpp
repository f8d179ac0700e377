/*
 * Lets the player move heroes between the roster and the team one unit at a time, then sends the
 * party to destMapId. BagManager decides whether a move is allowed, and the lists change only
 * after it agrees. The members vector mirrors the cells of the team's list, so a cell's position
 * gives its hero. SetDest has to be called before the start button is used. Setting out leads to
 * ShowWorld, while leaving by the other buttons goes through Close and BagManager's SendBack.
 */
#include "world/windows/UITeamBag.h"

#include "city/HeroManager.h"
#include "city/windows/HeroCell.h"
#include "city/windows/UICity.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/IndexInOrder.h"
#include "core/MsgManager.h"
#include "platform/base/Log.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"
#include "world/BagManager.h"
#include "world/MapManager.h"
#include "world/windows/CountText.h"
#include "world/windows/ListCells.h"
#include "world/windows/TeamCell.h"
#include "world/windows/UICarryBag.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

void RefuseLineUp() {
    StatSDK::Instance().Event("DW_TeamEror");
    MsgManager::Instance().PopupTextTip("阵容异常，请联系Q群管理员");
}

} // namespace

void UITeamBag::Awake(Handle<Node> go) {
    FUITeamBagUI::Awake(go);
    BagManager& bag = BagManager::Instance();
    // Comes before the reads below, so that the team text and the unit counts show the bag as it
    // stands after the repick.
    bag.Repick();
    CountText::Show(*bagCom->teamText, bag.TeamInfo());
    for (const int heroId : bag.SortedHeroes()) {
        Node& cell = ListCells::Add(*bagCom->heroList, heroId);
        HeroCell::Show(cell, heroId);
        cell.OnClick().Set(this, [this, heroId] { OnHeroClick(heroId); });
        RefreshHero(heroId);
        for (int unit = 0; unit < bag.GetHero(heroId); ++unit) {
            AddMember(heroId);
        }
    }
    bagCom->closeBtn->OnClick().Add(this, &UITeamBag::Close);
    bagCom->backBtn->OnClick().Add(this, &UITeamBag::OnBackBtnClick);
    bagCom->startBtn->OnClick().Add(this, &UITeamBag::OnStartBtnClick);
}

void UITeamBag::SetDest(int mapId) {
    destMapId = mapId;
    const MapManager& maps = MapManager::Instance();
    Log::Info("出城信息:\nDestMapId：{}\nCurMapId：{}\nLastNormalMapId：{}\n", destMapId,
              maps.CurMapId(), maps.LastNormalMapId());
}

// Inserts the id and its cell at the same index, which keeps the vector and the list in step. With
// members 5 and 3, hero 4 gets index 1, giving 5, 4, 3.
Node& UITeamBag::AddMember(int heroId) {
    const int index = Utils::IndexInOrder(heroId, members, false);
    members.insert(members.begin() + index, heroId);
    Node& cell = ListCells::Add(*bagCom->teamList, heroId);
    cell.SetSiblingIndex(index);
    TeamCell::Show(cell, heroId);
    // The cell is captured, not its index, because later insertions and removals shift the index.
    cell.OnClick().Set(this, [this, clicked = Handle<Node>(cell)] { OnMemberClick(*clicked); });
    return cell;
}

// The hero must already have a cell in the roster, as Awake makes sure by adding it first. The
// team's total is refreshed here too, since it changes with the same moves.
Node& UITeamBag::RefreshHero(int heroId) {
    Node& cell = *ListCells::Find(*bagCom->heroList, heroId);
    HeroCell::ShowCount(cell, HeroManager::Instance().GetHero(heroId));
    CountText::Show(*bagCom->teamText, BagManager::Instance().TeamInfo());
    return cell;
}

void UITeamBag::OnHeroClick(int heroId) {
    BagManager& bag = BagManager::Instance();
    if (!bag.CheckHerolimit(heroId)) {
        RefuseLineUp();
    } else if (!bag.TryAdd(heroId, false, 1)) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_TEAM_NUM_REACH_LIMIT);
    } else {
        TeamCell::Flash(AddMember(heroId).Get("teamCom"));
        TeamCell::Flash(RefreshHero(heroId).Get("heroCom"));
    }
}

void UITeamBag::OnMemberClick(Node& cell) {
    // The position is read before anything is removed, as it is also the index into members. The
    // vector and the list then both lose that entry, or neither does if TrySub refuses.
    const int index = cell.SiblingIndex();
    const int heroId = members.at(index);
    if (BagManager::Instance().TrySub(heroId, false, 1)) {
        members.erase(members.begin() + index);
        bagCom->teamList->RemoveChildToPool(cell);
        TeamCell::Flash(RefreshHero(heroId).Get("heroCom"));
    }
}

void UITeamBag::OnStartBtnClick() {
    if (MapManager::Instance().TrySetOut(destMapId)) {
        UIManager::Instance().StartMapTransition(destMapId, {this, &UITeamBag::ShowWorld});
    } else if (!BagManager::Instance().TeamReady()) {
        // The cause is looked up only after TrySetOut has failed: a team that isn't ready gets its
        // own tip, and what remains is reported as an irregular line-up.
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_TEAM_NOT_READY);
    } else {
        RefuseLineUp();
    }
}

void UITeamBag::ShowWorld() {
    AudioManager::Instance().SwitchBgm(Bgm::World);
    UIManager::Instance().RemoveByType<UICity>();
    UIManager::Instance().ShowView<UIWorld>();
    RemoveSelf();
}

void UITeamBag::OnBackBtnClick() {
    Close();
    UIManager::Instance().PopupView<UICarryBag>().SetDest(destMapId);
}

void UITeamBag::Close() {
    BagManager::Instance().SendBack();
    RemoveSelf();
}

} // namespace Deepward

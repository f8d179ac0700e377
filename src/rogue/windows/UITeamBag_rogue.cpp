/*
 * Draws the run's team and bench as two lists and moves a unit between them on a click.
 * Explore_rougeManager holds the state; after each move that succeeds, Refresh fills both lists
 * again and gives every cell a handler for its new index or id. BagManager::Repick as the window
 * awakes is paired with SendBack in Close.
 */
#include "rogue/windows/UITeamBag_rogue.h"

#include "city/windows/HeroCell.h"
#include "core/CommonSetting.h"
#include "core/IndexInOrder.h"
#include "core/MsgManager.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/TrialCamp.h"
#include "world/BagManager.h"
#include "world/windows/CountText.h"
#include "world/windows/TeamCell.h"

#include <algorithm>

namespace Deepward {
namespace {

Explore_rougeManager& Run() {
    return Explore_rougeManager::Instance();
}

} // namespace

void UITeamBag_rogue::Awake(Handle<Node> go) {
    FUITeamBagUI::Awake(go);
    BagManager::Instance().Repick();
    bagCom->closeBtn->OnClick().Add(this, &UITeamBag_rogue::Close);
    bagCom->backBtn->SetVisible(false);
    bagCom->startBtn->SetVisible(false);
    Refresh();
}

void UITeamBag_rogue::Refresh() {
    const int teamSize = static_cast<int>(Run().members.size());
    CountText::Show(*bagCom->teamText, {teamSize, TrialCamp::TEAM_LIMIT});
    bagCom->teamList->SetItemCount(teamSize);
    for (int index = 0; index < teamSize; ++index) {
        Node& cell = bagCom->teamList->ChildAt(index);
        TeamCell::Show(cell, Run().members[index]);
        cell.OnClick().Set(this, [this, index] { OnMemberClick(index); });
    }

    bagCom->heroList->SetItemCount(static_cast<int>(Run().sortedHeroes_rogue.size()));
    for (int index = 0; const int heroId : Run().sortedHeroes_rogue) {
        Node& row = bagCom->heroList->ChildAt(index++);
        HeroCell::Show(row, heroId);
        HeroCell::ShowCount(row, Run().GetHero(heroId));
        row.OnClick().Set(this, [this, heroId] { OnHeroClick(heroId); });
    }
}

void UITeamBag_rogue::OnMemberClick(int index) {
    // Read before TryBench changes the team, after which the index may name another member or
    // none.
    const int heroId = Run().members.at(index);
    if (TrialCamp::TryBench(index)) {
        Refresh();
        FlashBench(heroId);
    }
}

void UITeamBag_rogue::OnHeroClick(int heroId) {
    // Worked out while the unit is not yet added, and used once Refresh has made its cell: with
    // two members and place 2, that cell exists only after the count is three.
    const int place = Utils::IndexInOrder(heroId, Run().members, false);
    if (!TrialCamp::TryJoinTeam(heroId)) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_TEAM_NUM_REACH_LIMIT);
        return;
    }
    Refresh();
    TeamCell::Flash(bagCom->teamList->ChildAt(place).Get("teamCom"));
    FlashBench(heroId);
}

void UITeamBag_rogue::FlashBench(int heroId) {
    const std::vector<int>& bench = Run().sortedHeroes_rogue;
    // Refresh fills the rows in the order of this vector, so a position here is a row's index only
    // after Refresh.
    const auto place = static_cast<int>(std::ranges::find(bench, heroId) - bench.begin());
    TeamCell::Flash(bagCom->heroList->ChildAt(place).Get("heroCom"));
}

void UITeamBag_rogue::Close() {
    BagManager::Instance().SendBack();
    RemoveSelf();
}

} // namespace Deepward

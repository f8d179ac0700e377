/*
 * Fills the ranking, the reward tiers and the claim panel of the boss window. Init2 requests the
 * ranking of the boss on show, OnRank stores it in selectedBossRank, and SwitchRank and
 * SwitchReward draw the chosen period from there. ForgetRank empties that store and redraws
 * through the same two methods. A claim grants the items in selectedReward and then requests the
 * ranking again.
 */
#include "battle/windows/UIBoss.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/NumberTexts.h"
#include "core/SelfSDK.h"
#include "services/GlobalData.h"
#include "ui/UIAlert.h"
#include "ui/UIManager.h"
#include "ui/bindings/City/FUIRankUnitCom.h"

#include <array>
#include <fmt/format.h>

namespace Deepward {
namespace {

using FGUI::City::FUIRankUnitCom;

// Both values serve as the page of a periodCtrl and as the period passed to selectedBossRank.Of,
// so the two uses must stay in step.
constexpr int CURRENT = 0;
constexpr int PREVIOUS = 1;
/// The last one serves every further rank.
constexpr std::array<Color, 4> RANK_COLORS = {
    {{255, 0, 0}, {2, 158, 241}, {243, 170, 2}, {247, 224, 169}}};

void ShowItemInfo(int itemId) {
    const auto& items = DB().ItemDB;
    UIManager::Instance().PopupView<UIAlert>().ShowAlert({.content = items->GetRow(itemId).desc(),
                                                          .maskClickable = true,
                                                          .iconUrl = items->GetUrl(itemId),
                                                          .countStr = items->GetName(itemId)});
}

void ShowItems(List& list, const ItemDic& items) {
    list.RemoveChildrenToPool();
    for (const auto& [itemId, count] : items) {
        Node& cell = list.AddItemFromPool();
        cell.Get<Loader>("itemLoader").SetUrl(DB().ItemDB->GetUrl(itemId));
        cell.Get<Label>("countText").SetText(count);
        // Cells come from a pool and may still carry the handler of an earlier item. Set replaces
        // it, where Add would open both infos.
        cell.OnClick().Set(&cell, [id = itemId] { ShowItemInfo(id); });
    }
}

void ShowRankLine(FUIRankUnitCom& row, const RANK_STRUCT& line) {
    // Ranks 1, 2 and 3 take colours 0, 1 and 2; rank 4 and every later one take colour 3. The rank
    // must be at least 1, or the index would wrap around.
    const Color color = RANK_COLORS[std::min<std::size_t>(line.rank, RANK_COLORS.size()) - 1];
    // A player without a role name is listed by uid.
    const std::string name = line.roleName.empty() ? std::to_string(line.uid) : line.roleName;
    row.selfBanner->SetVisible(line.uid == GlobalData::Instance().uid);
    row.nameText->SetText(fmt::format("{0}.{1}", line.rank, name));
    row.nameText->SetColor(color);
    row.hpText->SetText(Utils::SimplifyInt(line.totalSubHp));
    row.hpText->SetColor(color);
}

} // namespace

void UIBoss::BindRankAndRewards() {
    const auto& ranking = *bossCom->rankCom;
    ranking.slideBtn->OnClick().Add(this, [this] {
        bossCom->rankCtrl->SetSelectedIndex(1 - bossCom->rankCtrl->SelectedIndex());
    });
    ranking.curBtn->OnClick().Add(this, [this] { SwitchRank(CURRENT); });
    ranking.lastBtn->OnClick().Add(this, [this] { SwitchRank(PREVIOUS); });

    const auto& rewards = *bossCom->myRewardCom;
    rewards.curBtn->OnClick().Add(this, [this] { SwitchReward(CURRENT); });
    rewards.lastBtn->OnClick().Add(this, [this] { SwitchReward(PREVIOUS); });
    rewards.collectBtn->OnClick().Add(this, &UIBoss::OnCollectBtnClick);
}

void UIBoss::RefreshRewardTiers() {
    const BOSS_INFO_STRUCT& boss = SelectedBossInfo();
    int row = 0;
    // The order of the tiers is the order of the rows in rewardList, which must have at least five
    // children.
    for (const ItemDic* tier :
         {&boss.reward1, &boss.reward2, &boss.reward3, &boss.reward4To10, &boss.rewardOthers}) {
        ShowItems(bossCom->rewardList->ChildAt(row++).Get<List>("itemList"), *tier);
    }
}

void UIBoss::Init2() {
    // Hidden until the reply, when SwitchReward decides anew whether there is something to
    // collect.
    bossCom->myRewardCom->collectBtn->SetVisible(false);
    const int configId = SelectedBossInfo().configId;
    SelfSDK::Instance().WorldBossRank(
        configId, {this, [this, configId](const Json& reply) { OnRank(reply, configId); }});
}

void UIBoss::OnRank(const Json& reply, int configId) {
    // The player may have moved on to another boss, or the list may have changed, while the
    // request was under way. A reply for a different configId is dropped, or its ranking and
    // health would land on the wrong boss.
    if (!HasBossInMap(selectedMapId) || SelectedBossInfo().configId != configId) {
        return;
    }
    selectedBossRank = WorldBoss::ReadRank(reply);
    // The ranking comes after the list and brings its own figure for the boss's health, so it is
    // written back and the labels that depend on it are redrawn.
    bossInfo.at(selectedMapId).remainHp = selectedBossRank.curBossHp;
    RefreshHp();
    RefreshChance();
    // Both panels keep the period the player had open.
    SwitchRank(bossCom->rankCom->periodCtrl->SelectedIndex());
    SwitchReward(bossCom->myRewardCom->periodCtrl->SelectedIndex());
}

void UIBoss::ForgetRank() {
    selectedBossRank = {};
    SwitchRank(bossCom->rankCom->periodCtrl->SelectedIndex());
    SwitchReward(bossCom->myRewardCom->periodCtrl->SelectedIndex());
    // With an empty ranking SwitchReward has just shown the text saying that the player took no
    // part, which is not known before the reply. This must therefore come after it.
    bossCom->rewardText->SetVisible(false);
}

void UIBoss::SwitchRank(int index) {
    const auto& ranking = *bossCom->rankCom;
    const auto period = selectedBossRank.Of(index);
    ranking.periodCtrl->SetSelectedIndex(index);
    ranking.selfText->SetText(Utils::SimplifyInt(period.myCombatHp));
    ranking.self->Get("_emptyText").SetVisible(period.lines.empty());
    int rank = 0;
    for (const Handle<Node>& row : ranking.rankList->Children()) {
        // Lines are looked up by rank, not taken in sequence. With ranks 1 and 3 listed, the
        // second row is hidden and the third still shows rank 3. Ranks beyond the number of rows
        // are not shown.
        const auto line = period.lines.find(++rank);
        row->SetVisible(line != period.lines.end());
        if (line != period.lines.end()) {
            ShowRankLine(FUI::Of<FUIRankUnitCom>(*row), line->second);
        }
    }
}

ItemDic UIBoss::GetReward(int index) const {
    // Lets SwitchReward run while no boss is on show, when SelectedBossInfo would throw.
    return HasBossInMap(selectedMapId)
               ? WorldBoss::GetReward(SelectedBossInfo(), selectedBossRank.Of(index))
               : ItemDic();
}

void UIBoss::SwitchReward(int index) {
    const auto& rewards = *bossCom->myRewardCom;
    rewards.periodCtrl->SetSelectedIndex(index);
    for (const int tab : {CURRENT, PREVIOUS}) {
        const bool waits = !GetReward(tab).empty() && !selectedBossRank.Of(tab).myRewarded;
        const Button& button = tab == CURRENT ? *rewards.curBtn : *rewards.lastBtn;
        // The dot points to an uncollected reward in the other period; the open one already shows
        // its collect button.
        button.Get("redDot").SetVisible(waits && tab != index);
    }

    const auto period = selectedBossRank.Of(index);
    // Kept in a member because OnCollectBtnClick grants exactly these items, so it must match the
    // period on show.
    selectedReward = GetReward(index);
    ShowItems(*rewards.myRewardList, selectedReward);
    rewards.collectBtn->SetVisible(!selectedReward.empty());
    rewards.collectBtn->SetEnabled(!period.myRewarded);
    rewards.collectBtn->SetTitle(period.myRewarded ? "已领取" : "领取");
    bossCom->rewardText->SetVisible(selectedReward.empty());
    // Seen only when there is no reward: a player who did fight is told that the boss was not
    // defeated, others that they took no part.
    bossCom->rewardText->SetText(period.myCombatTimes > 0 ? "该期Boss未被击败" : "未参与该期挑战");
}

void UIBoss::OnCollectBtnClick() {
    // The service pays a claim only once, so its items must not depend on this window any more.
    const auto onClaimed = [reward = selectedReward, window = Handle<UIBoss>(this)](const Json&) {
        WorldBoss::Grant(reward);
        // The grant above happens in any case; only the refresh needs the window to be open still,
        // with a boss on show.
        if (window && window->HasBossInMap(window->selectedMapId)) {
            window->Init2();
        }
    };
    const int index = bossCom->myRewardCom->periodCtrl->SelectedIndex();
    SelfSDK::Instance().WorldBossGetReward(
        SelectedBossInfo().configId, selectedBossRank.Of(index).bossKey, {Unowned, onClaimed});
}

} // namespace Deepward

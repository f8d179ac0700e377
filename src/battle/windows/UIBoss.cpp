/*
 * Shows the world bosses one at a time and starts the fight with the one on show. Awake puts up
 * the empty state and defers the request for the list; OnList stores the reply in bossInfo and
 * countdown, and SwitchBoss redraws the window for selectedMapId. A timer renews the countdown,
 * and when the period of the boss on show is over, Init asks for a new list. A challenge passes
 * the checks in OnChallengeBtnClick and ends in StartChallenge, which opens the battle behind a
 * fade.
 */
#include "battle/windows/UIBoss.h"

#include "battle/windows/UIBattle.h"
#include "city/windows/LoginCheck.h"
#include "city/windows/Open.h"
#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "config/MonsterDBManager.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/MsgManager.h"
#include "core/NumberTexts.h"
#include "core/SelfSDK.h"
#include "core/TimeTexts.h"
#include "platform/base/Log.h"
#include "platform/base/Timers.h"
#include "services/GlobalData.h"
#include "ui/UIIntroductory.h"
#include "ui/UIRename.h"
#include "world/MapManager.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace Deepward {
namespace {

// Tried when no map was asked for and the party's own map has no boss.
constexpr int FALLBACK_MAP_ID = 1;

void ShowHelp() {
    UIManager::Instance().PopupView<UIIntroductory>().SetIntroductory(
        "首领玩法介绍", CommonSetting::INTRODUCTORY_BOSS);
}

/// Whether the party has reached the map under which a boss is listed.
bool IsReached(int mapId) {
    return MapManager::Instance().HasUnlockMap(mapId);
}

/// Seconds left of the boss's period when `passed` seconds of server time have gone by since the
/// list came. The clock, not a count of ticks, so that a pause counts in full. Once the period is
/// over, -1 is all the window needs to know.
int SecondsLeft(const BOSS_INFO_STRUCT& boss, std::int64_t passed) {
    // With a remainTime of 90 this gives 90 at the start, 30 after 60 seconds, 0 after 90 and -1
    // from 91 on. A negative remainTime counts as 0.
    const std::int64_t left = std::int64_t{std::max(boss.remainTime, 0)} - passed;
    return static_cast<int>(std::max<std::int64_t>(left, -1));
}

} // namespace

void UIBoss::OpenWhenNamed() {
    if (!CheckLogin()) {
        return;
    }
    if (GlobalData::Instance().roleName.empty()) {
        // The rename window gets the opening of this one as its follow-up, so the player need not
        // ask for it again.
        UIManager::Instance().PopupView<UIRename>().onNamed = {Unowned, Open<UIBoss>};
    } else {
        Open<UIBoss>();
    }
}

void UIBoss::Awake(Handle<Node> go) {
    FUIBossUI::Awake(go);
    // Dispose gives movement back, so the two calls must stay paired.
    MapManager::Instance().ExecuteOnSetPlayerCanMove(false);
    bossCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    bossCom->helpBtn->OnClick().Add(this, ShowHelp);
    bossCom->leftBtn->OnClick().Add(this, [this] { SwitchBoss(selectedMapId - 1); });
    bossCom->rightBtn->OnClick().Add(this, [this] { SwitchBoss(selectedMapId + 1); });
    bossCom->challengeBtn->OnClick().Add(this, &UIBoss::OnChallengeBtnClick);
    bossCom->pointCtrl->SetSelectedIndex(MapManager::Instance().Citin() ? 0 : 1);
    bossCom->idleAnim->Play(Transition::ENDLESS);
    BindRankAndRewards();
    // Until the list comes bossInfo is empty and SelectedBossInfo would throw. The empty state
    // disables the challenge button, whose handler relies on it.
    ShowNoBoss();
    Timers::CallLater({this, &UIBoss::InitNextFrame});
}

void UIBoss::Dispose() {
    MapManager::Instance().ExecuteOnSetPlayerCanMove(true);
    FUIBossUI::Dispose();
}

void UIBoss::Init(int curMapId) {
    bossCom->countdownText->SetVisible(false);
    // The tick must stop before the request goes out. With the period over, each further tick
    // would find -1 again and send another request while the first is under way. OnList starts it
    // again.
    Timers::Remove({this, &UIBoss::UpdateCountdown});
    SelfSDK::Instance().WorldBossList(
        {this, [this, curMapId](const Json& reply) { OnList(reply, curMapId); }});
}

void UIBoss::OnList(const Json& reply, int curMapId) {
    bossInfo = WorldBoss::ReadList(reply);
    listedAt = GlobalData::Instance().GetServerTimeStamp();
    // The keys must match those of bossInfo, because UpdateCountdown looks up each of them there
    // with at().
    countdown.clear();
    for (const auto& [mapId, boss] : bossInfo) {
        // With no time passed the result is at least 0, so the SwitchBoss below cannot send
        // RefreshCountdown straight back to Init.
        countdown[mapId] = SecondsLeft(boss, 0);
    }
    // A refresh passes the map on show and so keeps it. Only 0 or less picks the party's map, or
    // map 1 if that has no boss.
    if (curMapId <= 0) {
        const int partyMapId = MapManager::Instance().CurMapId();
        curMapId = HasBossInMap(partyMapId) ? partyMapId : FALLBACK_MAP_ID;
    }
    if (!HasBossInMap(curMapId)) {
        ShowNoBoss();
        return;
    }
    SwitchBoss(curMapId);
    Timers::Add(1, Timers::FOREVER, {this, &UIBoss::UpdateCountdown});
}

int UIBoss::ChallengedMapId() const {
    return WorldBoss::ChallengedMapId(bossInfo, SelectedBossInfo());
}

bool UIBoss::HasChosenAnother() const {
    // With map 2 challenged this is true on map 3 and false on map 2. With nothing challenged it
    // is false everywhere.
    return ChallengedMapId() > 0 && ChallengedMapId() != selectedMapId;
}

void UIBoss::ShowNoBoss() {
    // Reset before ForgetRank, which redraws the rewards and would otherwise still find the former
    // boss under the old id.
    selectedMapId = 0;
    ForgetRank();
    Controller::Of(*bossCom->self, "_bossCtrl").SetSelectedIndex(0);
    bossCom->challengeBtn->SetEnabled(false);
}

void UIBoss::SwitchBoss(int mapId) {
    if (!HasBossInMap(mapId)) {
        return;
    }
    // Set before the refreshes below, since they all read the boss through this id.
    selectedMapId = mapId;
    Log::Info("Current selected map id: {}", mapId);
    Controller::Of(*bossCom->self, "_bossCtrl").SetSelectedIndex(1);
    // An arrow shows only if the next map id on its side has a boss. With bosses on maps 1 and 2,
    // map 1 has just the right arrow.
    bossCom->leftBtn->SetVisible(HasBossInMap(mapId - 1));
    bossCom->rightBtn->SetVisible(HasBossInMap(mapId + 1));
    bossCom->challengeBtn->SetEnabled(!HasChosenAnother() &&
                                      DB().MonsterDB->IsMonster(SelectedBossInfo().monsterId));
    RefreshRewardTiers();
    RefreshPortrait();
    RefreshHp();
    RefreshCountdown();
    RefreshChance();
    // Clears the former boss's ranking at once, so that it is not shown under the new boss while
    // the request of Init2 is under way.
    ForgetRank();
    Init2();
}

void UIBoss::RefreshPortrait() {
    const BOSS_INFO_STRUCT& boss = SelectedBossInfo();
    const auto& monsters = DB().MonsterDB;
    // The service may list a monster that the local table lacks. Its texts are then hidden and its
    // row is not read.
    const bool isKnown = monsters->IsMonster(boss.monsterId);
    bossCom->imgLoader->SetUrl(WorldBoss::PortraitUrl(boss));
    const bool reached = IsReached(selectedMapId);
    Controller::Of(*bossCom->self, "_reachCtrl").SetSelectedIndex(reached ? 0 : 1);
    if (!reached) {
        bossCom->reachText->SetText(
            fmt::format("尚未抵达「{0}」", DB().MapDB->GetName(selectedMapId)));
    }
    bossCom->introText->SetVisible(isKnown);
    bossCom->nameLoader->SetVisible(isKnown);
    if (isKnown) {
        bossCom->introText->SetText("[color=#FF0000][b]∗[/b][/color]" +
                                    monsters->GetRow(boss.monsterId).desc());
        bossCom->nameLoader->SetUrl(monsters->GetBossNameBanner(boss.monsterId));
    }
}

void UIBoss::RefreshHp() {
    const BOSS_INFO_STRUCT& boss = SelectedBossInfo();
    bossCom->hpProgressBar->SetMax(static_cast<float>(boss.hp));
    bossCom->hpProgressBar->SetValue(static_cast<float>(boss.remainHp));
    bossCom->hpText->SetText(Utils::SimplifyInt(boss.remainHp) + " / " +
                             Utils::SimplifyInt(boss.hp));
    bossCom->imgLoader->SetGrayed(boss.remainHp <= 0 || !IsReached(selectedMapId));
}

void UIBoss::RefreshChance() {
    const BOSS_INFO_STRUCT& boss = SelectedBossInfo();
    Button& label = *bossCom->chanceBtn;
    label.SetVisible(boss.remainHp > 0);
    // A choice of another boss outranks the counts, since the challenge button is disabled then.
    // Paid chances are named only once the free ones are used up.
    if (HasChosenAnother()) {
        label.SetTitle("已选定其他Boss");
    } else if (const int free = WorldBoss::FreeChancesLeft(boss); free > 0) {
        label.SetTitle(fmt::format("免费挑战次数：{0}", free));
    } else {
        label.SetTitle(fmt::format("付费挑战次数：{0}", WorldBoss::ChancesLeft(boss)));
    }
}

void UIBoss::UpdateCountdown() {
    const std::int64_t passed = GlobalData::Instance().GetServerTimeStamp() - listedAt;
    // Every boss is brought up to date, not just the one on show, so that leafing to another shows
    // its current time.
    for (auto& [mapId, seconds] : countdown) {
        seconds = SecondsLeft(bossInfo.at(mapId), passed);
    }
    RefreshCountdown();
}

void UIBoss::RefreshCountdown() {
    // 0 is still shown as a time; only -1 asks for a new list. The map id goes along so that the
    // same boss stays on show if it is listed again.
    if (SelectedBossRemainTime() < 0) {
        Init(selectedMapId);
        return;
    }
    const char* caption = SelectedBossInfo().remainHp > 0 ? "结束倒计时：" : "下次刷新倒计时：";
    bossCom->countdownText->SetText(caption + Utils::TimeToStr(SelectedBossRemainTime()));
    bossCom->countdownText->SetVisible(true);
}

void UIBoss::OnChallengeBtnClick() {
    const BOSS_INFO_STRUCT& boss = SelectedBossInfo();
    // The order matters: a defeated boss and used-up chances rule out a fight altogether, so they
    // come before the question of payment. The last two branches are reached only with a free
    // chance left, and the choice is confirmed only if none has been made this period.
    if (boss.remainHp <= 0) {
        MsgManager::Instance().PopupTextTip("Boss已被讨伐，请下期再来");
    } else if (WorldBoss::ChancesLeft(boss) <= 0) {
        MsgManager::Instance().PopupTextTip("当期付费挑战次数已耗尽");
    } else if (WorldBoss::FreeChancesLeft(boss) <= 0) {
        UIManager::Instance().Confirm(
            fmt::format("是否花费{0}魔晶进行一次挑战？", boss.periodPayPrice),
            {this, &UIBoss::OnPaidChallengeConfirm});
    } else if (ChallengedMapId() > 0) {
        StartChallenge(false);
    } else {
        UIManager::Instance().Confirm("每期只能选择一个首领挑战，是否继续？",
                                      {this, [this] { StartChallenge(false); }});
    }
}

void UIBoss::OnPaidChallengeConfirm() {
    // Checked on confirmation, against the gems held at that moment. An equal amount is enough: 50
    // gems pay a price of 50.
    if (GlobalData::Instance().GEM < SelectedBossInfo().periodPayPrice) {
        MsgManager::Instance().PopupTextTip("魔晶不足");
    } else {
        StartChallenge(true);
    }
}

void UIBoss::StartChallenge(bool useGem) {
    // The boss is copied because this runs later, during the fade, when a new list may have
    // replaced bossInfo. InitBattle must come before ShowView, as the battle window expects a
    // world boss's fight to be set up already.
    const auto openBattle = [this, boss = SelectedBossInfo(), useGem] {
        WorldBoss::InitBattle(boss, useGem);
        UIManager::Instance().ShowView<UIBattle>();
        RemoveSelf();
    };
    UIBattle::FadeIn(Bgm::BossBattle, {this, openBattle});
}

} // namespace Deepward

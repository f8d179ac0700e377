/*
 * Takes a finished fight from its result to the next screen. OnBattleEnd sorts the result into
 * escape, victory or defeat. A world boss fight then leaves through ReportBoss and FinishBoss, a
 * trial through OnTrialDefeat or ContinueTrial, and other fights through ShowLoot, ShowCity or
 * back to the map. The change of windows is made in the onDark callback of a fade, so the player
 * does not see it, and this window removes itself there.
 */
#include "battle/AfterBattle.h"
#include "battle/BattleManager.h"
#include "battle/windows/UIBattle.h"
#include "city/windows/UICity.h"
#include "city/windows/UIStory.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Timers.h"
#include "rogue/GlobalInfo.h"
#include "services/StatSDK.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/windows/UICollectPoint.h"
#include "world/windows/UIDragon.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

constexpr float BOSS_ESCAPE_DELAY = 0.5F;
constexpr float VICTORY_BANNER_DELAY = 0.25F;
constexpr float VICTORY_DELAY = 1.5F;
constexpr float LONG_FADE_DURATION = 3.8F;
constexpr float LONG_FADE_RAMP = 1.6F;

void ShortFade(const Action& onDark, const Action& onEnd = nullptr) {
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition(onDark, onEnd);
}

void LongFade(const Action& onDark) {
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition(
        DarkType::InOut, LONG_FADE_DURATION, LONG_FADE_RAMP, onDark, nullptr);
}

void TellEscape() {
    MsgManager::Instance().PopupTextTip(CommonSetting::STRING_ESCAPE_SUCCESS);
}

void TellStory() {
    UIManager::Instance().TryGetView<UIStory>()->ShowStory(
        MapManager::Instance().CurPoint(), nullptr, CommonSetting::STORY_POPUP_INTERVAL);
}

} // namespace

void UIBattle::OnBattleEnd(TeamTag winner) {
    // All controls at once: the rest of this tick may still make a card or the bread ready.
    viewNode->self->SetTouchable(false);
    // A draw stands for a successful escape. It returns before the sound and the defeat branches
    // below, which would otherwise take it for a loss.
    if (winner == TeamTag::Draw) {
        viewNode->escapePreparingCom->escape->Play({this, &UIBattle::OnEscaped});
        return;
    }
    const bool won = winner == TeamTag::Ally;
    viewNode->escapePreparingCom->SetVisible(false);
    AudioManager::Instance().PlayOnceShotSound(RcrsSetting::AudioPath(
        won ? RcrsSetting::AUDIO_BATTLE_DEAD_ENEMY : RcrsSetting::AUDIO_BATTLE_DEAD_PLAYER));
    if (won) {
        OnVictory();
    } else if (GlobalInfo::Instance().isRogue) {
        OnTrialDefeat();
    } else {
        OnDefeat();
    }
}

void UIBattle::OnEscaped() {
    // An escape from a world boss is reported too. It passes false for `lost`, so it gets the
    // short fade, and FinishBoss decides how to leave instead of `leave` below.
    if (BattleManager::Instance().IsBoss()) {
        Timers::After(BOSS_ESCAPE_DELAY, {this, [this] { ReportBoss(false); }});
        return;
    }
    const auto leave = [this] {
        AudioManager::Instance().SwitchBgm(Bgm::World);
        MapManager::Instance().ExitPoint();
        RemoveSelf();
    };
    // The tip comes at the end of the fade, when `leave` has already removed this window, so it
    // must not be bound to it.
    ShortFade({this, leave}, {Unowned, TellEscape});
}

void UIBattle::OnDefeat() {
    StatSDK::Instance().Event("DW_fail_point_" + std::to_string(MapManager::Instance().CurPoint()));
    // A lost damage trial still leads to the loot, while any other defeat outside bosses and trial
    // runs sends the party back to the city.
    if (BattleManager::Instance().IsBoss()) {
        ReportBoss(true);
    } else if (AfterBattle::IsDamageTrial()) {
        LongFade({this, &UIBattle::ShowLoot});
    } else {
        LongFade({this, &UIBattle::ShowCity});
    }
}

void UIBattle::OnVictory() {
    viewNode->disapear->Play();
    // Both timers start now: the banner plays after 0.25 s and the window leaves at 1.5 s, which
    // gives the banner 1.25 s.
    Timers::After(VICTORY_BANNER_DELAY,
                  {this, [this] { viewNode->victoryCom->victoryAnim->Play(); }});
    Timers::After(VICTORY_DELAY, {this, &UIBattle::LeaveWonBattle});
}

void UIBattle::LeaveWonBattle() {
    if (BattleManager::Instance().IsBoss()) {
        ReportBoss(false);
    } else if (GlobalInfo::Instance().isRogue) {
        ShortFade({this, &UIBattle::ContinueTrial});
    } else if (AfterBattle::IsStoryDue()) {
        const auto showLootAndStory = [this] {
            ShowLoot();
            UIManager::Instance().PopupView<UIStory>();
        };
        // The story window is opened in the dark but told only at the end of the fade. TellStory
        // looks it up by type, so it has to be open by then.
        ShortFade({this, showLootAndStory}, {Unowned, TellStory});
    } else {
        ShortFade({this, &UIBattle::ShowLoot});
    }
}

void UIBattle::ShowLoot() {
    AudioManager::Instance().SwitchBgm(Bgm::World);
    UIManager::Instance().PopupView<UICollectPoint>();
    RemoveSelf();
}

void UIBattle::ShowCity() {
    UIManager& windows = UIManager::Instance();
    AudioManager::Instance().SwitchBgm(Bgm::City);
    // The map's screen goes first, or it would hear of the arrival and open the city again.
    windows.TryRemoveByType<UIWorld>();
    windows.ShowView<UICity>();
    AfterBattle::CarryPartyHome();
    windows.ShowView<UIDragon>();
    RemoveSelf();
}

void UIBattle::ReportBoss(bool lost) {
    // The fade waits for the reply, and `lost` only picks its length. Until then the window stays
    // up, with touch already switched off by OnBattleEnd.
    const auto onReply = [this, lost](bool counted) {
        const Action finish{this, [this, counted] { FinishBoss(counted); }};
        lost ? LongFade(finish) : ShortFade(finish);
    };
    AfterBattle::WorldBossCombat({this, onReply});
}

void UIBattle::FinishBoss(bool counted) {
    if (counted) {
        // The reward is updated before ShowLoot opens the window for it. A fight that did not
        // count skips both and goes straight back to the map.
        AfterBattle::UpdateBattleReward();
        ShowLoot();
        return;
    }
    AudioManager::Instance().SwitchBgm(Bgm::World);
    MapManager::Instance().ExecuteOnSetPlayerCanMove(true);
    RemoveSelf();
}

} // namespace Deepward

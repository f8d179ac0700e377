#pragma once

#include "core/TeamTag.h"
#include "ui/bindings/Battle/FUIBattleUI.h"

namespace Deepward {

enum class Bgm;
class AllySlot;
class Buff;
class BuffEffects;
class BuffIcons;
class JumpingNumbers;
class Team;

/// The battle screen. Opening it sets up the fight of the party's point or the trial's room (a
/// world boss's is set up before), and closing it clears the fight. What follows the end is in
/// UIBattleEnd.cpp and UIBattleTrial.cpp.
class UIBattle : public FGUI::Battle::FUIBattleUI {
public:
    /// Set by the trial's room: what it does when it is won, and when it is lost.
    Action rogueEndBattle;
    Action rogueEndBattlefail;

    UIBattle();
    ~UIBattle() override;
    void Awake(Handle<Node> go) override;
    void Dispose() override;

    /// Fades out, switches the music, lets `openWindow` show this window, and starts the fight when
    /// the fade has cleared.
    static void FadeIn(Bgm music, const Action& openWindow);
    void StartToPrepareEscaping();
    /// Gives up the trial run at once.
    void FleeTrial();

private:
    void SetUpBattle();
    void InitJumps();
    void InitEnemy();
    void InitAllies();
    void InitControls();

    void UpdateEnemyCurHealth(int delta);
    void UpdateAllyCurHealth(int delta);
    void UpdateEnemyCooldown(int seq);
    void RefreshTotalDamage();
    void OnEnemyTakeAction(int seq, int damage);
    void ShowAllyStrike(int seq, int damage);
    void OnBuffCreate(Buff& buff);
    void JumpBuffInfo(Buff& buff);
    void Overtreatment();

    void OnBreadBtnClick();
    void RefreshBreadCount();
    void UpdateBreadCooldown();
    void OnAutoBtnClick();
    void RefreshAuto();
    void OnEscapeBtnClick();
    void UpdateEscapeCountdown();

    void OnBattleEnd(TeamTag winner);
    void OnEscaped();
    void OnDefeat();
    void OnVictory();
    void LeaveWonBattle();
    void ShowLoot();
    void ShowCity();
    void ReportBoss(bool lost);
    void FinishBoss(bool counted);

    void OnTrialDefeat();
    void ContinueTrial();

    Handle<Team> enemy;
    Handle<Team> ally;
    std::vector<std::unique_ptr<AllySlot>> slots_;
    std::unique_ptr<JumpingNumbers> jumps_;
    std::unique_ptr<BuffIcons> icons_;
    std::unique_ptr<BuffEffects> effects_;
};

} // namespace Deepward

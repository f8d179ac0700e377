#pragma once

#include "platform/engine/Singleton.h"
#include "tower/rules/BattleRule.h"

class Monster;
class UIBattle;

/// Plays out the fights of the 24-floor tower, strike by strike in the battle window or in one
/// flash, and settles them.
class BattleManager : public Singleton<BattleManager> {
public:
    /// The player's settings, which both towers read.
    static inline bool showBattleUI = true;
    static inline bool showLinjie = false;
    static void LoadSettings();

    /// The forecast of a fight between the hero as he is now and a monster.
    static Forecast SimpleMonsterCost(const Monster& monster, bool trueCost);
    static int SpecialMonsterCost(const Monster& monster, int heroHp);
    static int BattleCost(const Monster& monster, bool trueCost);

    static void ShowBoom(Vec2 position);
    static void ShowMagicBoom(Vec2 position);

    /// Both do nothing until the last fight is settled.
    void SetEnemyData(Monster& enemy);
    void Go();

protected:
    void Start() override { LoadSettings(); }
    void Update() override;

private:
    enum class Phase { Idle, Striking, Settling };
    enum class Side { Hero, Monster };

    void OpenBattleWindow();
    void SimpleBattle();
    void OneTurn();
    void SettleShortly();
    void BattleFinish();
    void Win();

    Phase phase_ = Phase::Idle;
    Side attackSide = Side::Hero;
    Handle<UIBattle> ui;
    Handle<Monster> monster;
    int playerHp = 0;
    int monsterHp = 0;
    float time = 0;
};

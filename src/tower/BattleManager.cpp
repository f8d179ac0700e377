/*
 * Runs one fight at a time through three phases: idle, striking and settling. SetEnemyData must
 * name the enemy before Go, which either opens the window, where Update lets the two sides strike
 * in turn, or works out the whole fight at once. Both ways work on playerHp and monsterHp, copies
 * of the real values, and end in SettleShortly, which has BattleFinish apply the outcome to the
 * hero and the monster after a short delay.
 */
#include "tower/BattleManager.h"

#include "platform/base/Time.h"
#include "services/SimpleFrameAnimation.h"
#include "tower/GameManager.h"
#include "tower/PlayerManager.h"
#include "tower/SoundManager.h"
#include "tower/objects/Monster.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIBattle.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr const char* battlePrefab = "Prefabs/UI/Battle";
constexpr const char* boomPrefab = "Prefabs/FrameAnimations/Boom";
constexpr float timeInterval = 0.1F;
constexpr float SETTLE_DELAY = 0.3F;
constexpr int REWARD_TIP_FRAMES = 20;
constexpr float MAGIC_BOOM_SCALE = 0.2F;

} // namespace

void BattleManager::LoadSettings() {
    const SaveSettingInfo settings = SaveSlots::LoadSetting();
    showBattleUI = settings.isBattleTipToggle;
    showLinjie = settings.showLinjie;
}

Forecast BattleManager::SimpleMonsterCost(const Monster& monster, bool trueCost) {
    return BattleRule::Predict(*PlayerManager::Instance(), monster, monster.Powers(), trueCost);
}

int BattleManager::SpecialMonsterCost(const Monster& monster, int heroHp) {
    return BattleRule::SpecialCost(monster.Powers(), heroHp);
}

int BattleManager::BattleCost(const Monster& monster, bool trueCost) {
    return BattleRule::Simulate(*PlayerManager::Instance(), monster, monster.Powers(), trueCost);
}

void BattleManager::ShowBoom(Vec2 position) {
    SimpleFrameAnimation::PlayEffect(boomPrefab, position);
}

void BattleManager::ShowMagicBoom(Vec2 position) {
    SimpleFrameAnimation::PlayEffect(boomPrefab, position)->SetScale(MAGIC_BOOM_SCALE);
}

void BattleManager::SetEnemyData(Monster& enemy) {
    if (phase_ == Phase::Idle) {
        monster = enemy;
        monsterHp = enemy.HP;
    }
}

void BattleManager::Go() {
    if (phase_ != Phase::Idle || !monster) {
        return;
    }
    GameManager::Instance()->SetPlayerCanMove(false);
    playerHp = PlayerManager::Instance()->HP;
    // With no harm done on either side, strikes would go on for ever.
    if (showBattleUI && BattleRule::HeroStrike(*PlayerManager::Instance(), *monster) > 0) {
        OpenBattleWindow();
    } else {
        SimpleBattle();
    }
}

void BattleManager::OpenBattleWindow() {
    ui = TowerUi::Open<UIBattle>(battlePrefab);
    // The special cost is charged once, before the first strike; it can already bring playerHp to
    // 0, and then the next Update settles the fight.
    playerHp = std::max(playerHp - SpecialMonsterCost(*monster, playerHp), 0);
    ui->SetData(*PlayerManager::Instance(), *monster);
    attackSide = Side::Hero;
    phase_ = Phase::Striking;
    // Half an interval is already counted, so the first strike comes after about 0.05 s and later
    // ones about 0.1 s apart.
    time = timeInterval / 2;
}

void BattleManager::SimpleBattle() {
    const int cost = SimpleMonsterCost(*monster, false).cost;
    // A negative cost means the hero cannot win: his health goes to 0 and the monster keeps its
    // own, which BattleFinish takes as defeat. With 100 health and a cost of 30 he keeps 70 and
    // the monster drops to 0.
    playerHp = cost < 0 ? 0 : playerHp - cost;
    monsterHp = cost < 0 ? monsterHp : 0;
    ShowBoom(monster->GetNode().WorldPosition());
    SettleShortly();
}

void BattleManager::Update() {
    if (phase_ != Phase::Striking) {
        return;
    }
    // Tested before the next strike, so a side that has just fallen does not hit back.
    if (!monster || monsterHp <= 0 || playerHp <= 0) {
        SettleShortly();
        return;
    }
    time += Time::DELTA;
    if (time >= timeInterval) {
        time = 0;
        OneTurn();
    }
}

void BattleManager::OneTurn() {
    const HeroStats& hero = *PlayerManager::Instance();
    if (attackSide == Side::Hero) {
        const int damage = BattleRule::HeroStrike(hero, *monster);
        monsterHp = std::max(monsterHp - damage, 0);
        ui->MonsterBeAttacked(damage, monsterHp);
        attackSide = Side::Monster;
    } else {
        const int damage = BattleRule::MonsterStrike(hero, *monster, monster->Powers());
        playerHp = std::max(playerHp - damage, 0);
        ui->PlayerBeAttacked(damage, playerHp);
        attackSide = Side::Hero;
    }
}

void BattleManager::SettleShortly() {
    // Leaving Striking keeps Update from scheduling BattleFinish again in the frames before the
    // delay ends.
    phase_ = Phase::Settling;
    Invoke({this, &BattleManager::BattleFinish}, SETTLE_DELAY);
}

void BattleManager::BattleFinish() {
    phase_ = Phase::Idle;
    if (ui) {
        ui->GetNode().Destroy();
    }
    GameManager::Instance()->SetPlayerCanMove(true);
    if (!monster) {
        return;
    }
    if (monsterHp <= 0) {
        Win();
    } else {
        PlayerManager& hero = *PlayerManager::Instance();
        hero.SubHp(hero.HP);
        hero.Defeat(monster->GetNode());
    }
}

void BattleManager::Win() {
    PlayerManager& hero = *PlayerManager::Instance();
    // The strikes leave hero.HP alone, so the difference is the whole loss: 100 before and 70 left
    // give 30.
    const int hurt = hero.HP - playerHp;
    // The text is made before Defeat and copied into the delayed call, which then needs nothing
    // from the beaten monster.
    const std::string reward =
        fmt::format("获得 经验{} ，金币{}", monster->DROP_EXP, monster->DROP_GOLD);
    hero.SubHp(hurt);
    monster->Defeat(hurt);
    SoundManager::PlaySound(SoundManager::win);
    const auto announceReward = [reward] {
        TowerUi::Tip(reward);
        SoundManager::PlaySound(SoundManager::winAward);
    };
    Invoke({this, announceReward}, REWARD_TIP_FRAMES * Time::DELTA);
}

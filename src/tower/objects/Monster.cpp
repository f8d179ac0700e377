/*
 * Keeps a monster's values current, forecasts and starts its fight, and settles the hero's reward
 * afterwards. Awake refreshes the values from the story's boss flags and the game mode, Battle
 * hands the monster to BattleManager, and Defeat pays out, updates the story's fight counters and
 * raises OnMonsterDie before the monster dies.
 */
#include "tower/objects/Monster.h"

#include "platform/story/Flowchart.h"
#include "services/EventManager.h"
#include "services/FlowVariables.h"
#include "tower/BattleManager.h"
#include "tower/DialogManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/objects/BloodSuckingMonster.h"
#include "tower/objects/MagicMonster.h"
#include "tower/rules/BossUpgrades.h"

namespace {

constexpr int LAST_LOWER_FLOOR = 10;

} // namespace

void Monster::Awake() {
    MapObject::Awake();
    ReFreshMonsterProperty();
}

MonsterPowers Monster::Powers() const {
    // The special attacks are separate components on the same node. An absent one counts as 0,
    // which BattleRule::SpecialCost reads as no such attack.
    const auto sucker = GetComponent<BloodSuckingMonster>();
    const auto caster = GetComponent<MagicMonster>();
    return {magicAttak, sucker ? sucker->BloodSucking : 0, caster ? caster->MAGIC_ATK : 0};
}

void Monster::ReFreshMonsterProperty() {
    const Flowchart& story = DialogManager::Instance()->flowChat();
    // Binding to the MonsterStats part makes the assignment below replace the fight and drop
    // values alone, leaving the id and the magic flag as they are.
    MonsterStats& stats = *this;
    stats = BossUpgrades::Apply(monsterId, stats, story.GetBooleanVariable("IsKill_16_Boss"),
                                story.GetBooleanVariable("IsKill_21_Boss"));
    const int rate = GameManager::Instance()->magicModeRate;
    if (GameManager::DIFFICULT == "magic" && rate > 0) {
        const bool wasMagic = magicAttak;
        // Must follow the boss upgrade, since it judges the new ATK. With ATK 100 and a rate of
        // 50, the monster turns magic once the hero's DEF exceeds 50.
        magicAttak = BattleRule::TurnsMagic(ATK, rate, PlayerManager::Instance()->DEF);
        // A refresh can run many times, so the look changes only on the switch from ordinary to
        // magic.
        if (magicAttak && !wasMagic) {
            ShowAsMagic(GetNode());
        }
    }
}

Forecast Monster::Predict(bool trueCost) const {
    return BattleManager::SimpleMonsterCost(*this, trueCost);
}

void Monster::Battle() {
    BattleManager::Instance()->SetEnemyData(*this);
    BattleManager::Instance()->Go();
}

void Monster::Defeat(int playerHurt) {
    PlayerManager& hero = *PlayerManager::Instance();
    if (DROP_EXP > 0) {
        hero.AddExp(DROP_EXP);
    }
    if (DROP_GOLD > 0) {
        hero.AddGold(DROP_GOLD);
    }
    CountFight(playerHurt);
    EventManager::Instance().TriggerEvent("OnMonsterDie", monsterId, monsterName, playerHurt);

    Die(Name());
}

void Monster::CountFight(int playerHurt) const {
    const bool hasSpecialAttack =
        GetComponent<BloodSuckingMonster>() || GetComponent<MagicMonster>();
    // A win without loss counts on any floor. A win that cost life counts only from floor 11 up,
    // and not for monsters whose special attack takes life regardless of defence.
    if (playerHurt == 0) {
        Utils::FlowIntergerAdd(nullptr, "NoHurtMonster", 1);
    } else if (MapManager::Instance()->curFloorNum() > LAST_LOWER_FLOOR && !hasSpecialAttack) {
        Utils::FlowIntergerAdd(nullptr, "HurtMonsterAfter11Floor", 1);
    }
}

#include "tower/objects/Monster.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "platform/story/Flowchart.h"
#include "services/BundleManager.h"
#include "services/EventManager.h"
#include "services/UIManager.h"
#include "services/Utils.h"
#include "tower/BattleManager.h"
#include "tower/DialogManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/objects/BloodSuckingMonster.h"
#include "tower/objects/MagicMonster.h"
#include "tower/rules/BossUpgrades.h"
#include "tower/windows/UIMonsterCost.h"

namespace {

constexpr int LAST_LOWER_FLOOR = 10;

} // namespace

void Monster::Configure(const Element& element) {
    monsterId = element.Int("monsterId");
    monsterName = element.Text("monsterName");
    HP = element.Int("HP", HP);
    ATK = element.Int("ATK", ATK);
    DEF = element.Int("DEF", DEF);
    SPEED = element.Int("SPEED", SPEED);
    DROP_EXP = element.Int("DROP_EXP", DROP_EXP);
    DROP_GOLD = element.Int("DROP_GOLD", DROP_GOLD);
    TRIGGER_EVENT = element.Bool("TRIGGER_EVENT");
}

void Monster::Awake() {
    MapObject::Awake();
    ReFreshMonsterProperty();
}

void Monster::OnDisable() {
    if (monsterCost) {
        monsterCost->GetNode().Destroy();
    }
}

MonsterPowers Monster::Powers() const {
    const auto sucker = GetComponent<BloodSuckingMonster>();
    const auto caster = GetComponent<MagicMonster>();
    return {magicAttak, sucker ? sucker->BloodSucking : 0, caster ? caster->MAGIC_ATK : 0};
}

void Monster::ReFreshMonsterProperty() {
    const Flowchart& story = DialogManager::Instance()->flowChat();
    MonsterStats& stats = *this;
    stats = BossUpgrades::Apply(monsterId, stats, story.GetBooleanVariable("IsKill_16_Boss"),
                                story.GetBooleanVariable("IsKill_21_Boss"));
    const int rate = GameManager::Instance()->magicModeRate;
    if (GameManager::DIFFICULT == "magic" && rate > 0) {
        const bool wasMagic = magicAttak;
        magicAttak = BattleRule::TurnsMagic(ATK, rate, PlayerManager::Instance()->DEF);
        if (magicAttak && !wasMagic) {
            ShowAsMagic(GetNode());
        }
    }
}

void Monster::ShowAsMagic(Node& picture) {
    picture.SetTint(
        Runekeep::BundleManager::LoadMaterial("Materials/MonsterMaterial.mat").tint.value());
}

void Monster::UpdateMonsterCost(int cost, int nextATK) {
    if (!monsterCost) {
        monsterCost = UIMonsterCost::CreateFor(GetNode());
    }
    monsterCost->SetNum(cost, nextATK);
    monsterCost->UpdatePosition(GetNode().WorldPosition());
}

void Monster::OnCollidedEnter() {
    Log::Info("Monster OnCollidedEnter , Name: {}", Name());
    UIManager::Instance()->Confirm("是否要攻击 " + monsterName, {this, &Monster::OnCollided});
}

void Monster::OnCollided() {
    if (_checked) {
        return;
    }
    if (BattleManager::SimpleMonsterCost(*this, false).cost < 0) {
        Refuse("不可战胜该怪");
    } else {
        Battle();
    }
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

    DialogManager& story = *DialogManager::Instance();
    const std::string name = Name();
    if (TRIGGER_EVENT && story.Show(name + "_DIE")) {
        return;
    }
    GetNode().Destroy();
    if (TRIGGER_EVENT) {
        Log::Info("{}_AFTER_DIE", name);
        story.Show(name + "_AFTER_DIE");
    }
}

void Monster::CountFight(int playerHurt) const {
    const bool hasSpecialAttack =
        GetComponent<BloodSuckingMonster>() || GetComponent<MagicMonster>();
    if (playerHurt == 0) {
        Utils::FlowIntergerAdd(nullptr, "NoHurtMonster", 1);
    } else if (MapManager::Instance()->curFloorNum() > LAST_LOWER_FLOOR && !hasSpecialAttack) {
        Utils::FlowIntergerAdd(nullptr, "HurtMonsterAfter11Floor", 1);
    }
}

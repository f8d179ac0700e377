/*
 * Carries what monsters of both towers share: reading their values, showing the damage label, and
 * deciding whether a collision leads to a fight. An intended collision goes straight to
 * OnCollided, one on the way asks the player first and then takes the same route. OnCollided
 * relies on the derived Predict and Battle; Die lets the story step in before the monster leaves.
 */
#include "tower/board/BoardMonster.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "services/BundleManager.h"
#include "services/UIManager.h"
#include "tower/board/StoryBridge.h"
#include "tower/windows/UIMonsterCost.h"

void BoardMonster::Configure(const Element& element) {
    monsterId = element.Int("monsterId");
    monsterName = element.Text("monsterName");
    // The present value is the fallback, so an element need only name what differs from the
    // defaults.
    HP = element.Int("HP", HP);
    ATK = element.Int("ATK", ATK);
    DEF = element.Int("DEF", DEF);
    SPEED = element.Int("SPEED", SPEED);
    DROP_EXP = element.Int("DROP_EXP", DROP_EXP);
    DROP_GOLD = element.Int("DROP_GOLD", DROP_GOLD);
    TRIGGER_EVENT = element.Bool("TRIGGER_EVENT");
}

void BoardMonster::OnDisable() {
    // The label is a node of its own and has to be removed along with the monster.
    if (monsterCost) {
        monsterCost->GetNode().Destroy();
    }
}

void BoardMonster::ShowAsMagic(Node& picture) {
    picture.SetTint(
        Runekeep::BundleManager::LoadMaterial("Materials/MonsterMaterial.mat").tint.value());
}

void BoardMonster::UpdateMonsterCost(int cost, int nextATK) {
    if (!monsterCost) {
        monsterCost = UIMonsterCost::CreateFor(GetNode());
    }
    monsterCost->SetNum(cost, nextATK);
    UpdateMonsterCostPosition();
}

void BoardMonster::UpdateMonsterCostPosition() const {
    if (monsterCost) {
        // Moves the label from the centre to the lowest cell: height 1 gives 0, height 3 gives -1.
        const Vec2 toLowestCell{0, (1 - GetNode().Size().y) / 2};
        monsterCost->UpdatePosition(GetNode().WorldPosition() + toLowestCell);
    }
}

void BoardMonster::OnCollidedEnter() {
    Log::Info("Monster OnCollidedEnter , Name: {}", Name());
    UIManager::Instance()->Confirm("是否要攻击 " + monsterName, {this, &BoardMonster::OnCollided});
}

void BoardMonster::OnCollided() {
    if (_checked) {
        return;
    }
    // A negative cost marks a fight the hero cannot win; a cost of 0 is still fought.
    if (Predict(false).cost < 0) {
        Refuse("不可战胜该怪");
    } else {
        Battle();
    }
}

bool BoardMonster::Die(const std::string& blockName) {
    StoryBridge& story = *StoryBridge::Instance();
    // When the story shows this block the monster stays on the board, and false tells the caller
    // that it has not left.
    if (TRIGGER_EVENT && story.Show(blockName + "_DIE")) {
        return false;
    }
    GetNode().Destroy();
    if (TRIGGER_EVENT) {
        Log::Info("{}_AFTER_DIE", blockName);
        story.Show(blockName + "_AFTER_DIE");
    }
    return true;
}

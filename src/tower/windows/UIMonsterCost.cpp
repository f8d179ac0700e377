/*
 * Makes and updates the damage labels that stand at the monsters. CreateFor spawns one in a group
 * under the current floor, SetNum rewrites its text, and UpdatePosition moves it to its monster.
 */
#include "tower/windows/UIMonsterCost.h"

#include "platform/ui/Label.h"
#include "tower/BattleManager.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/widgets/TowerUi.h"

#include <fmt/core.h>

namespace {

constexpr const char* HOLDER = "MonstersCost";
constexpr float NUMBER_SIZE = 32;
constexpr float WORDS_SIZE = 26;

std::string CostText(int cost) {
    if (cost < 0) {
        return "<color=red>不可战胜</color>";
    }
    // The hero must keep some life: with 500 HP, a cost of 499 is white and 500 is already red.
    const char* color = cost == 0                               ? "green"
                        : cost < HeroAttributes::Instance()->HP ? "white"
                                                                : "red";
    return fmt::format("<color={}>{}</color>", color, cost);
}

} // namespace

UIMonsterCost& UIMonsterCost::CreateFor(const Node& monster) {
    Node& floor = *FloorKeeper::Instance()->curMap();
    // The first label on a floor creates the group; later ones share it.
    Node& holder = floor.Find(HOLDER) ? *floor.Find(HOLDER) : floor.Add(HOLDER);
    Node& label = TowerUi::Spawn("Prefabs/UI/MonsterCost", monster.WorldPosition(), holder);
    label.SetName("Cost_" + monster.Name());
    return *label.GetComponent<UIMonsterCost>();
}

void UIMonsterCost::SetNum(int num, int nextATK) const {
    Label& numText = Get<Label>("numText");
    // The extra number needs both a non-negative nextATK and showLinjie. With nextATK 12 and a
    // cost of 40, the text is 12 on one line and 40 below it.
    const bool showsCritical = nextATK >= 0 && BattleManager::showLinjie;
    numText.SetFontSize(num < 0 ? WORDS_SIZE : NUMBER_SIZE);
    numText.SetAlign(showsCritical ? Align::Start : Align::Center);
    numText.SetText((showsCritical ? std::to_string(nextATK) + "\n" : "") + CostText(num));
}

void UIMonsterCost::UpdatePosition(Vec2 monsterPosition) const {
    GetNode().SetWorldPosition(monsterPosition);
}

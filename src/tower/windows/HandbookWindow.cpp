/*
 * Builds the monster handbook once, when the window starts. The active monsters of the floor are
 * reduced to one per kind, each gets a row cloned from a template, and its forecast fills in the
 * cost, turns and advice. Subclasses supply the words for the gain and the damage.
 */
#include "tower/windows/HandbookWindow.h"

#include "platform/engine/Image.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Label.h"
#include "tower/board/BoardMonster.h"
#include "tower/board/FloorKeeper.h"

#include <fmt/core.h>
#include <set>

namespace {

std::string Stressed(int number) {
    return fmt::format("<size=34><color=yellow>{}</color></size>", number);
}

// The sign of the cost picks the text: zero leaves nothing to improve, negative means no win yet,
// and positive shows the next gain. With nextATK 5, nextTurn 1 and nextCost 20 it promises one
// turn and 20 damage less for 5 more attack.
std::string Advice(const Forecast& forecast) {
    if (forecast.cost == 0) {
        return "";
    }
    if (forecast.cost < 0) {
        return "还需要提高" + Stressed(forecast.nextATK) + "攻击才能造成伤害";
    }
    return fmt::format("再提高{}攻击，可以减少{}回合，{}点伤害", Stressed(forecast.nextATK),
                       Stressed(forecast.nextTurn), Stressed(forecast.nextCost));
}

} // namespace

void HandbookWindow::Start() {
    Node& firstItem = Get("firstItem");
    std::set<int> showed;
    for (const Handle<BoardMonster>& monster : FloorKeeper::Instance()->ActiveMonsters()) {
        // insert() reports true just for a new id, so ids 3, 3, 7 give two rows.
        if (showed.insert(monster->monsterId).second) {
            Fill(Templates::Clone(firstItem, Get("content")), *monster);
        }
    }
    // The template goes only after the last clone has been taken from it.
    firstItem.Destroy();
    Get("emptyText").SetVisible(showed.empty());
    Bind("closeBtn", {this, [this] { CloseNow(); }});
    HidePad();
    HoldHero();
}

void HandbookWindow::Fill(Node& row, const BoardMonster& monster) const {
    const auto set = [&row](std::string_view label, const std::string& text) {
        row.Get<Label>(label).SetText(text);
    };
    const Forecast forecast = monster.Predict(true);
    row.SetName("Monster_" + std::to_string(monster.monsterId));
    row.Get<Image>("avatar").SetSprite(monster.GetNode().To<Image>().GetSprite());
    set("name", monster.monsterName);
    set("atk", fmt::format("攻击 {}", monster.ATK));
    set("def", fmt::format("防御 {}", monster.DEF));
    set("hp", fmt::format("生命 {}", monster.HP));
    set("gain", GainText(monster));
    set("cost", CostText(monster, forecast.cost));
    set("turn", (forecast.cost < 0 ? "???" : std::to_string(forecast.needTurn)) + "回合");
    if (FloorKeeper::Instance()->hasShowMonsterCost) {
        set("xianshang", Advice(forecast));
    } else {
        set("xianshang", "开启显伤可查看高级功能");
        row.Get<Label>("xianshang").SetColor(Color::GRAY);
    }
    // Must follow the plain "atk" text above, which it replaces.
    if (monster.isMagicAttak()) {
        set("atk", fmt::format("<color=red>魔攻 {}</color>", monster.ATK));
        BoardMonster::ShowAsMagic(row.Get("avatar"));
    }
}

std::string HandbookWindow::CostText(const BoardMonster& monster, int cost) const {
    if (cost < 0) {
        return "<color=red><b>不可战胜</b></color>";
    }
    if (cost == 0) {
        return "<color=green>无损失</color>";
    }
    return fmt::format("<color=red>{} {}</color>", DamageWord(monster), cost);
}

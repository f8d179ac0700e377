/*
 * Fills the ending screen and announces the end of the game. Start has ShowPlayerAttr compute the
 * score from the hero, his keys and the kind of ending, and write a summary that depends on the
 * mode. The score is worked out in every mode, but only the ancient one displays it and passes it
 * on with the "OnGameEnd" event.
 */
#include "tower50/windows/Ashgrove_UIGameEnd.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/EventManager.h"
#include "services/StatSDK.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/board/StoryBridge.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_SoundManager.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/rules/Ashgrove_Score.h"

#include <fmt/core.h>

namespace {

using Keys = std::array<int, 3>;

// The order yellow, blue, red matters: Ashgrove_Score::Of weights the keys by position, and
// ScoreLines unpacks them the same way.
Keys KeysHeld() {
    const HeroBag& bag = *HeroBag::Instance();
    return {bag.GetItem(Ashgrove_ItemId::YELLOW_KEY), bag.GetItem(Ashgrove_ItemId::BLUE_KEY),
            bag.GetItem(Ashgrove_ItemId::RED_KEY)};
}

/// The sum behind the score for attack or defence, each point being worth `weight` up to the knee.
std::string Sum(int attribute, int weight) {
    constexpr int KNEE = Ashgrove_Score::KNEE;
    if (attribute <= KNEE) {
        return fmt::format("{} x {}", attribute, weight);
    }
    // Must agree with the formula in Ashgrove_Score. An attack of 450 with weight 4 reads "440 x 4
    // + 10 x 12", which is 1760 + 120 = 1880, the same as 4 * 470.
    return fmt::format("{} x {} + {} x {}", KNEE, weight, attribute - KNEE, 3 * weight);
}

std::string ScoreLines(const HeroStats& hero, const Ashgrove_Score& score) {
    // The score holds only the sum for the keys, so their numbers are read from the bag again.
    const auto [yellow, blue, red] = KeysHeld();
    // The quotient is a whole number, rounded down: 1999 HP is shown as 49.
    return fmt::format("生命得分：{} ÷ 40 = {}\n", hero.HP, score.hp) +
           fmt::format("攻击得分：{} = {}\n", Sum(hero.ATK, 4), score.atk) +
           fmt::format("防御得分：{} = {}\n", Sum(hero.DEF, 2), score.def) +
           fmt::format("钥匙得分：{} x 10 + {} x 50 + {} x 400 = {}\n", yellow, blue, red,
                       score.keys) +
           fmt::format("魔王奖励：+{}\n<color=red>总分：{}</color>\n", score.boss, score.Total());
}

std::string Summary(Ashgrove_Mode mode, const HeroStats& hero, const Ashgrove_Score& score) {
    const std::string attributes =
        fmt::format("生命：{}\n攻击：{}\n防御：{}\n精灵眷顾次数：{}\n\n", hero.HP, hero.ATK,
                    hero.DEF, StoryBridge::Instance()->GiftCount());
    switch (mode) {
    case Ashgrove_Mode::Easy:
        // The easy mode shows neither attributes nor score.
        return "您可以继续挑战<color=red>经典模式</color>和<color=red>上古模式</color>。";
    case Ashgrove_Mode::Ancient:
        return ScoreLines(hero, score) + attributes + "您可以继续挑战<color=red>困难模式</color>";
    case Ashgrove_Mode::Difficult:
        return "通关数据\n\n" + attributes +
               "恭喜您通关50层晶阁困难模式，您可以挑战尚未完成的其他成就";
    default:
        return "通关数据\n\n" + attributes +
               "您可以继续挑战<color=red>上古模式</color>和<color=red>困难模式</color>。";
    }
}

} // namespace

void Ashgrove_UIGameEnd::Start() {
    HidePad();
    SoundManager::PlayBgMusic(Ashgrove_SoundManager::endBgMusic);
    Get<Label>("versionText").SetText(Ashgrove_GameManager::ModeLine());
    FocusOn({Bind("GameEndButton", {this, TowerUi::LoadStartScene})});
    const int score = ShowPlayerAttr();
    // A debug game unlocks no achievement, but the event below is still sent.
    if (!Ashgrove_GameManager::DEBUG) {
        StatSDK::Instance().OnAchievementUnlock("Game50_GameWin");
    }
    EventManager::Instance().TriggerEvent("OnGameEnd", score);
}

int Ashgrove_UIGameEnd::ShowPlayerAttr() const {
    const HeroStats& hero = *HeroAttributes::Instance();
    const Ashgrove_Mode mode = Ashgrove_GameManager::Mode();
    // GameWinType must be set before this window starts, because it decides the boss term.
    const auto score =
        Ashgrove_Score::Of(hero, KeysHeld(), Ashgrove_GameManager::Instance()->GameWinType);
    Get<Label>("GameObject/attr").SetText(Summary(mode, hero, score) + "\n\n祝你开心每一天");
    return mode == Ashgrove_Mode::Ancient ? score.Total() : 0;
}

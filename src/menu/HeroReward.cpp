/*
 * Looks a reward type up in a table of labels and functions, adds the amount to the hero's
 * attributes or key bag, and shows a tip such as "金币 +100".
 */
#include "menu/HeroReward.h"

#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/rules/ItemId.h"
#include "tower/widgets/TowerUi.h"

#include <fmt/core.h>
#include <map>

namespace {

struct Reward {
    const char* label;
    void (*give)(int amount);
};

// The key is a template argument because Reward::give is a plain function pointer, to which a
// lambda that captured the key could not convert.
template <int KEY>
void GiveKeys(int count) {
    HeroBag::Instance()->Increase(KEY, count);
}

const std::map<std::string, Reward> REWARDS = {
    {"GOLD", {"金币", [](int amount) { HeroAttributes::Instance()->AddGold(amount); }}},
    {"HP", {"生命", [](int amount) { HeroAttributes::Instance()->AddHP(amount); }}},
    {"ATK", {"攻击", [](int amount) { HeroAttributes::Instance()->AddATK(amount); }}},
    {"DEF", {"防御", [](int amount) { HeroAttributes::Instance()->AddDEF(amount); }}},
    {"KEY1", {"黄钥匙", GiveKeys<ItemId::YELLOW_KEY>}},
    {"KEY2", {"蓝钥匙", GiveKeys<ItemId::BLUE_KEY>}},
    {"KEY3", {"红钥匙", GiveKeys<ItemId::RED_KEY>}},
};

} // namespace

bool HeroReward::IsKnown(const std::string& type) {
    return REWARDS.contains(type);
}

void HeroReward::Give(const std::string& type, int amount) {
    // Without a HeroAttributes instance there is no hero to reward. The type is tested here
    // because at() below throws for a missing one.
    if (!HeroAttributes::Instance() || !IsKnown(type)) {
        return;
    }
    const Reward& reward = REWARDS.at(type);
    reward.give(amount);
    TowerUi::Tip(fmt::format("{} +{}", reward.label, amount));
}

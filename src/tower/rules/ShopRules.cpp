/*
 * Holds the shop table and carries out the hero's side of a trade. Get looks up a shop by id;
 * Trade first takes gold or experience through Pay, then adds what was bought to the hero's
 * attributes. Where a key is paid or received, the bag is not touched, so the caller has to move
 * the key.
 */
#include "tower/rules/ShopRules.h"

#include "tower/rules/ItemId.h"

namespace {

using Currency = ShopOffer::Currency;
using Goods = ShopOffer::Goods;

// A shop's position is its id minus 1, so reordering rows renumbers the shops. Labels repeat the
// amounts as plain text and must be changed together with the numbers beside them.
const ShopDefinition SHOPS[ShopRules::SHOP_COUNT] = {
    {"增加你的能力，只需要25金币",
     {{"生命 + 800", Currency::Gold, 25, Goods::HP, 800},
      {"攻击 + 4", Currency::Gold, 25, Goods::ATK, 4},
      {"防御 + 4", Currency::Gold, 25, Goods::DEF, 4}}},
    {"增加你的能力，只需要100金币",
     {{"生命 + 4000 ", Currency::Gold, 100, Goods::HP, 4000},
      {"攻击 + 20", Currency::Gold, 100, Goods::ATK, 20},
      {"防御 + 20", Currency::Gold, 100, Goods::DEF, 20}}},
    {"你可以把经验换成让你更强大的东西",
     {{"提升1级 (100经验) ", Currency::Exp, 100, Goods::Level, 1},
      {"攻击+5 (30经验)", Currency::Exp, 30, Goods::ATK, 5},
      {"防御+5 (30经验)", Currency::Exp, 30, Goods::DEF, 5}}},
    {"你可以把经验换成让你更强大的东西",
     {{"提升3级 (270经验) ", Currency::Exp, 270, Goods::Level, 3},
      {"攻击+17 (95经验)", Currency::Exp, 95, Goods::ATK, 17},
      {"防御+17 (95经验)", Currency::Exp, 95, Goods::DEF, 17}}},
    {"你缺钥匙吗？可以用金币买我的",
     {{"黄钥匙+1 (10金币) ", Currency::Gold, 10, Goods::Key, ItemId::YELLOW_KEY},
      {"蓝钥匙+1 (50金币)", Currency::Gold, 50, Goods::Key, ItemId::BLUE_KEY},
      {"红钥匙+1 (100金币)", Currency::Gold, 100, Goods::Key, ItemId::RED_KEY}}},
    {"你有多余的钥匙吗？卖给我吧",
     {{"卖出1把黄钥匙 (7金币) ", Currency::Key, ItemId::YELLOW_KEY, Goods::Gold, 7},
      {"卖出1把蓝钥匙 (35金币)", Currency::Key, ItemId::BLUE_KEY, Goods::Gold, 35},
      {"卖出1把红钥匙 (70金币)", Currency::Key, ItemId::RED_KEY, Goods::Gold, 70}}},
};

bool Pay(const ShopOffer& offer, HeroStats& hero) {
    // `cost` is an item id here, not an amount, so it must not be compared with a balance or
    // subtracted. Success says nothing about whether the hero owns the key.
    if (offer.costType == Currency::Key) {
        return true;
    }
    // A reference, so the subtraction below reaches the hero's own gold or experience.
    int& balance = offer.costType == Currency::Gold ? hero.GOLD : hero.EXP;
    // An exact balance is enough: 25 gold buys a 25 gold offer and leaves 0.
    if (balance < offer.cost) {
        return false;
    }
    balance -= offer.cost;
    return true;
}

} // namespace

const ShopDefinition& ShopRules::Get(int shopId) {
    // Static because a reference to it is returned and must outlive the call.
    static const ShopDefinition empty;
    return shopId >= 1 && shopId <= SHOP_COUNT ? SHOPS[shopId - 1] : empty;
}

bool ShopRules::Trade(const ShopOffer& offer, HeroStats& hero) {
    // Payment comes before the goods, so a refusal leaves the hero untouched.
    if (!Pay(offer, hero)) {
        return false;
    }
    if (offer.type == Goods::HP) {
        hero.HP += offer.num;
    }
    if (offer.type == Goods::ATK) {
        hero.ATK += offer.num;
    }
    if (offer.type == Goods::DEF) {
        hero.DEF += offer.num;
    }
    if (offer.type == Goods::ATK_DEF) {
        hero.ATK += offer.num;
        // With `num` 3 the hero gains 3 attack and 6 defence.
        hero.DEF += 2 * offer.num;
    }
    if (offer.type == Goods::Level) {
        // `num` has to be 1 or 3, the counts BuyLevels accepts; the price has been taken by now.
        hero.BuyLevels(offer.num);
    }
    if (offer.type == Goods::Gold) {
        hero.GOLD += offer.num;
    }
    return true;
}

/*
 * Runs an altar that sells life, attack or defence for gold. Price and life both depend on the
 * counter "SHOP_COUNT", which all altars share, while attack and defence depend on the altar's id.
 * ShowAltar builds the buttons, and OnBought raises the counter and then refreshes what depends on
 * it.
 */
#include "tower50/windows/Ashgrove_UIShop.h"

#include "services/EventManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <fmt/core.h>

namespace {

int Purchases() {
    return Ashgrove_SaveLoad::GetCounter("SHOP_COUNT");
}

int Price() {
    return Ashgrove_Growth::AltarPrice(Purchases(), Ashgrove_GameManager::Mode());
}

std::string Title() {
    return fmt::format("你若给我 <color=red>{}</color> 个金币\n我就替你提升以下一种能力", Price());
}

std::vector<ShopOffer> OffersOf(int shopId) {
    using enum ShopOffer::Goods;
    const int life = Ashgrove_Growth::AltarHp(Purchases());
    const int attack = Ashgrove_Growth::AltarAtk(shopId);
    const int defence = Ashgrove_Growth::AltarDef(shopId);
    // An id without an attack bonus counts as no altar and gets no offers.
    if (attack == 0) {
        return {};
    }
    const auto offer = [](const std::string& label, ShopOffer::Goods goods, int amount) {
        return ShopOffer{label, ShopOffer::Currency::Gold, Price(), goods, amount};
    };
    std::vector offers = {offer(fmt::format("生命 + {}", life), HP, life),
                          offer(fmt::format("攻击 + {}", attack), ATK, attack),
                          offer(fmt::format("防御 + {}", defence), DEF, defence)};
    if (Ashgrove_GameManager::Mode() == Ashgrove_Mode::Difficult) {
        // Halves are rounded down: 5 would give 2.
        offers.push_back(offer(fmt::format("攻击 + {}，防御 + {}", attack / 2, defence / 2),
                               ATK_DEF, attack / 2));
    }
    return offers;
}

} // namespace

void Ashgrove_UIShop::ShowAltar(int altarId) {
    shopId = altarId;
    for (const ShopOffer& offer : OffersOf(shopId)) {
        AddButton(offer);
    }
    Show(Title(), {this, &Ashgrove_UIShop::OnBought});
}

void Ashgrove_UIShop::OnBought() {
    // Must come first, because the title, the offers and the costs below are all computed from
    // this counter.
    Ashgrove_SaveLoad::AddToCounter("SHOP_COUNT", 1);
    refreshTitle(Title());
    // The offers come in the order in which ShowAltar added the buttons, so an index here is also
    // the index of a button.
    const std::vector<ShopOffer> offers = OffersOf(shopId);
    refreshButton(0, offers.front()); // Only the life on offer grows.
    for (std::size_t index = 1; index < offers.size(); ++index) {
        refreshCost(index, Price());
    }
    EventManager::Instance().TriggerEvent("OnShopBuy", shopId, Purchases());
    // Counts the purchases at this altar alone, under a name such as "Shop_2". During the event
    // above it does not yet include this purchase, whereas Purchases() does.
    Ashgrove_SaveLoad::AddToCounter("Shop_" + std::to_string(shopId), 1);
}

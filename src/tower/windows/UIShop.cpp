/*
 * Sells offers for gold, experience or keys. AddButton fills two lists in step, the buttons and
 * their offers, and Show ends the button list with the way out, so an index means the same row in
 * both. A click takes the payment, hands over the goods, then updates the story's counters and the
 * balance before it calls back.
 */
#include "tower/windows/UIShop.h"

#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/FlowVariables.h"
#include "tower/SoundManager.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/widgets/TowerUi.h"

#include <fmt/core.h>

namespace {

using Currency = ShopOffer::Currency;
using Goods = ShopOffer::Goods;

// A list of pairs and not a map, because ATK_DEF stands in it twice: one such purchase raises both
// ShopBuyATK and ShopBuyDEF by 1. Goods without an entry, such as Key, are not counted.
const std::pair<Goods, const char*> COUNTERS[] = {
    {Goods::HP, "ShopBuyHP"},       {Goods::ATK, "ShopBuyATK"},     {Goods::DEF, "ShopBuyDEF"},
    {Goods::ATK_DEF, "ShopBuyATK"}, {Goods::ATK_DEF, "ShopBuyDEF"}, {Goods::Level, "ShopBuyLevel"}};

void CountPurchase(Goods bought) {
    for (const auto& [goods, counter] : COUNTERS) {
        if (goods == bought) {
            Utils::FlowIntergerAdd(nullptr, counter, 1);
        }
    }
}

} // namespace

void UIShop::AddButton(const ShopOffer& offer) {
    const Button& cloneButton = Get<Button>("cloneButton");
    Button& row = Templates::Clone(cloneButton, *cloneButton.Parent()).To<Button>();
    row.SetName("Button_" + std::to_string(buttons.size()));
    row.SetTitle(offer.label);
    // The index is captured before the push below, so the first row gets 0 and the second 1,
    // matching their places in datas.
    buttons.emplace_back(Bind(row, {this, [this, index = datas.size()] { OnItemClick(index); }}));
    datas.push_back(offer);
}

void UIShop::Show(const std::string& title, const Action& onBought) {
    buyCallback = onBought;
    refreshTitle(title);
    Button& leave = Bind("cloneButton", {this, [this] { PopOut(); }});
    leave.SetSiblingIndex(leave.Parent()->ChildCount() - 1);
    buttons.emplace_back(leave);
    ShowBalance();
    FocusOn(buttons);
    HoldHero();
    RaisePad();
    PopIn();
    SoundManager::PlaySound(SoundManager::shop);
}

void UIShop::refreshTitle(const std::string& title) const {
    Get<Label>("titleText").SetText(title);
}

void UIShop::refreshButton(std::size_t index, const ShopOffer& offer) {
    // With three offers, index 3 is the leave button, and at() throws here before its title could
    // change.
    datas.at(index) = offer;
    buttons.at(index)->SetTitle(offer.label);
}

void UIShop::OnItemClick(std::size_t index) const {
    const ShopOffer& offer = datas.at(index);
    SoundManager::PlaySound(SoundManager::shop);
    HeroBag& bag = *HeroBag::Instance();
    // For a key offer, cost holds the id of the key, and the price is one of them.
    if (offer.costType == Currency::Key && !bag.Decrease(offer.cost, 1)) {
        TowerUi::Tip("钥匙不足");
        return;
    }
    if (!ShopRules::Trade(offer, *HeroAttributes::Instance())) {
        TowerUi::Tip(offer.costType == Currency::Gold ? "金币不足" : "经验不足");
        return;
    }
    if (offer.type == Goods::Key) {
        bag.Increase(offer.num, 1);
    }
    HeroAttributes::AnnounceChange();
    CountPurchase(offer.type);
    ShowBalance();
    buyCallback();
}

void UIShop::ShowBalance() const {
    const HeroAttributes& hero = *HeroAttributes::Instance();
    // The first offer decides for the whole shop; with no offers the gold is shown.
    const bool takesExp = !datas.empty() && datas.front().costType == Currency::Exp;
    Get<Label>("balanceText")
        .SetText(takesExp ? fmt::format("现有经验 {}", hero.EXP)
                          : fmt::format("现有金币 {}", hero.GOLD));
}

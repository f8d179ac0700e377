#include "tower/windows/UIShop.h"

#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/Utils.h"
#include "tower/BagManager.h"
#include "tower/PlayerManager.h"
#include "tower/SoundManager.h"
#include "tower/widgets/TowerUi.h"

#include <fmt/core.h>
#include <map>

namespace {

using Currency = ShopOffer::Currency;
using Goods = ShopOffer::Goods;

constexpr float ROW_HEIGHT = 120;
constexpr float HEADING_HEIGHT = 150;

const std::map<Goods, std::string> COUNTERS = {{Goods::HP, "ShopBuyHP"},
                                               {Goods::ATK, "ShopBuyATK"},
                                               {Goods::DEF, "ShopBuyDEF"},
                                               {Goods::Level, "ShopBuyLevel"}};

} // namespace

void UIShop::AddButton(const ShopOffer& offer) {
    const Button& cloneButton = Get<Button>("cloneButton");
    Button& row = Templates::Clone(cloneButton, *cloneButton.Parent()).To<Button>();
    row.SetName("Button_" + std::to_string(buttons.size()));
    row.SetTitle(offer.label);
    buttons.emplace_back(Bind(row, {this, [this, offer] { OnItemClick(offer); }}));
    currency_ = offer.costType;
}

void UIShop::Show(const std::string& title) {
    Get<Label>("titleText").SetText(title);
    Button& leave = Bind("cloneButton", {this, [this] { PopOut(); }});
    leave.SetSiblingIndex(leave.Parent()->ChildCount() - 1);
    buttons.emplace_back(leave);
    Get("GameObject").SetHeight(ROW_HEIGHT * static_cast<float>(buttons.size()) + HEADING_HEIGHT);
    ShowBalance();
    FocusOn(buttons);
    HoldHero();
    RaisePad();
    PopIn();
    SoundManager::PlaySound(SoundManager::shop);
}

void UIShop::OnItemClick(const ShopOffer& offer) const {
    SoundManager::PlaySound(SoundManager::shop);
    BagManager& bag = *BagManager::Instance();
    if (offer.costType == Currency::Key && !bag.Decrease(offer.cost, 1)) {
        TowerUi::Tip("钥匙不足");
        return;
    }
    if (!ShopRules::Trade(offer, *PlayerManager::Instance())) {
        TowerUi::Tip(offer.costType == Currency::Gold ? "金币不足" : "经验不足");
        return;
    }
    if (offer.type == Goods::Key) {
        bag.Increase(offer.num, 1);
    }
    PlayerManager::AnnounceChange();
    CountPurchase(offer.type);
    ShowBalance();
}

void UIShop::CountPurchase(Goods goods) const {
    if (COUNTERS.contains(goods)) {
        Utils::FlowIntergerAdd(nullptr, COUNTERS.at(goods), 1);
    }
}

void UIShop::ShowBalance() const {
    const PlayerManager& hero = *PlayerManager::Instance();
    Get<Label>("balanceText")
        .SetText(currency_ == Currency::Exp ? fmt::format("现有经验 {}", hero.EXP)
                                            : fmt::format("现有金币 {}", hero.GOLD));
}

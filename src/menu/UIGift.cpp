/*
 * Hands out four gifts, each at most ten times in a game. A click checks the count, records one
 * more use, gives the reward and refreshes the captions. The story's list is the sole record of
 * uses, so nothing is counted in the window itself.
 */
#include "menu/UIGift.h"

#include "menu/HeroReward.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/ui/Button.h"
#include "services/EventManager.h"
#include "services/FlowVariables.h"
#include "tower/board/TowerGame.h"
#include "tower/widgets/TowerUi.h"

#include <algorithm>

namespace {

struct Gift {
    std::string_view type;
    int amount;
};

constexpr Gift GIFTS[] = {{"HP", 2000}, {"KEY1", 3}, {"KEY2", 2}, {"KEY3", 1}};
constexpr int MAX_USES = 10;
/// The story's list with one gift index for each use.
constexpr const char* USES = "Gifts";

std::string Explanation() {
    const std::string offer =
        "这是我送给勇者大人的礼物，每个礼物只能领取10次，不在迫不得已的情况不要使用。";
    return TowerGame::Instance()->Difficult() == "easy"
               ? offer
               : offer + "\n使用精灵的眷顾，将无法获得【进阶】【挑战】成就";
}

} // namespace

void UIGift::Start() {
    HoldHero();
    HidePad();
    // The number in the button's name is also the index into GIFTS and the entry written to the
    // story. Reordering GIFTS would therefore shift the uses already recorded in saved games.
    for (int i = 0; i < std::ssize(GIFTS); ++i) {
        buttons.emplace_back(Bind(fmt::format("Gift{}", i), {this, [this, i] { ItemClick(i); }}));
    }
    Bind("closeBtn", {this, [this] { CloseNow(); }});
    FocusOn(buttons, 2);
    RefreshButtonStatus();
    Get<Label>("titleText").SetText(Explanation());
}

// Counts the entries equal to the index. A list of "0", "0", "2" means two uses of gift 0, and at
// ten entries 10 < 10 fails.
bool UIGift::checkTimes(int index) {
    return std::ranges::count(Utils::FlowStringsGetAll(nullptr, USES), std::to_string(index)) <
           MAX_USES;
}

void UIGift::RefreshButtonStatus() const {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        Label& caption = buttons[i]->Get<Label>("Text");
        // The caption is searched first, because this runs after every gift and would otherwise
        // append the suffix again.
        if (!checkTimes(i) && !Strings::Contains(caption.Text(), "已达上限")) {
            caption.SetText(caption.Text() + " (已达上限)");
        }
    }
}

void UIGift::ItemClick(int index) {
    if (!checkTimes(index)) {
        TowerUi::Tip(fmt::format("只能领取{}次", MAX_USES));
        return;
    }
    itemClickIndex = index;
    GiftCallback(true);
}

void UIGift::GiftCallback(bool isRewarded) {
    Log::Info("GiftCallback , isRewarded: {}", isRewarded ? "True" : "False");
    const Gift& gift = GIFTS[itemClickIndex];
    // Recorded before the reward is given, so that the HUD, which counts on a bag change, already
    // finds this use.
    Utils::FlowStringsAdd(nullptr, USES, std::to_string(itemClickIndex), false);
    HeroReward::Give(std::string(gift.type), gift.amount);
    if (gift.type == "HP") {
        // The HUD counts the gifts whenever the bag changes, which keys do by themselves.
        EventManager::Instance().TriggerEvent("OnBagChanged");
    }
    RefreshButtonStatus();
}

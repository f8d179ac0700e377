/*
 * Runs the part of the in-game display that both towers share. Awake ties bus events and button
 * clicks to methods, several of them virtual, so the tower's own subclass decides how to redraw
 * and what flight or the shop does. The numbers on show are read from the hero, the bag and the
 * floor keeper, while GlobalData holds the use counters and the save name. A quick load runs from
 * checks through a confirmation to the subclass's LoadFastSave.
 */
#include "tower/windows/TowerHud.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/EventManager.h"
#include "services/GlobalData.h"
#include "services/NodeSprites.h"
#include "services/StatSDK.h"
#include "services/UIManager.h"
#include "tower/BattleManager.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/HeroBag.h"
#include "tower/board/StoryBridge.h"
#include "tower/board/TowerGame.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIAchievement.h"

#include <algorithm>

using TowerUi::Require;

namespace {

constexpr int USES_PER_UNLOCK_NOTICE = 3;
constexpr int CHEAT_CLICKS = 10;
constexpr int CHEAT_KEYS = 10;
constexpr ItemGains CHEAT_GAINS{.HP = 1000, .ATK = 100, .DEF = 100, .GOLD = 10000};

} // namespace

void TowerHud::Awake() {
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener("OnFloorChanged", this, &TowerHud::OnFloorChanged);
    bus.AddEventListener("OnPlayerAttributeChanged", this, &TowerHud::OnPlayerAttributeChanged);
    bus.AddEventListener("OnBagChanged", this, &TowerHud::OnBagChanged);

    // Pointers to virtual members still dispatch on the real object, so &TowerHud::Fly reaches the
    // subclass's Fly.
    const std::pair<const char*, void (TowerHud::*)()> handlers[] = {
        {"flyButton", &TowerHud::Fly},
        {"monsterCostButton", &TowerHud::ShowMonsterCost},
        {"shopButton", &TowerHud::QuickShop},
        {"giftButton", &TowerHud::Gift},
        {"storeButton", &TowerHud::Store},
        {"fastSaveButton", &TowerHud::FastSave},
        {"fastLoadButton", &TowerHud::FastLoad},
        {"menuButton", &TowerHud::Menu},
        {"helpButton", &TowerHud::Help},
        {"achievementButton", &TowerHud::Achievement},
        {"GameObject/key1_text", &TowerHud::OnGMClick},
    };
    for (const auto& [name, handler] : handlers) {
        Get(name).OnClick().Add(this, handler);
    }
}

// The bus is shared and can outlive this component, so it must not keep listeners that point here.
void TowerHud::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

int TowerHud::CurrentFloor() {
    return FloorKeeper::Instance()->curFloorNum();
}

bool TowerHud::Holds(int itemId) {
    return HeroBag::Instance()->Holds(itemId);
}

void TowerHud::ShowAvailable(Button& button, bool available) {
    available ? Utils::ImageToColored(button) : Utils::ImageToGray(button);
}

// Each request drops the pending one and restarts the delay, so a burst ends in one redraw.
// CancelInvoke has to recognise the action, so callers must pass an equal one every time.
void TowerHud::Debounce(const Action& redraw, float delay) {
    CancelInvoke(redraw);
    Invoke(redraw, delay);
}

void TowerHud::ShowAttributes() const {
    const HeroAttributes& hero = *HeroAttributes::Instance();
    Get<Label>("atkText").SetText(hero.ATK);
    Get<Label>("defText").SetText(hero.DEF);
    Get<Label>("hpText").SetText(hero.HP);
    Get<Label>("goldText").SetText(hero.GOLD);
    // Damage depends on the hero's numbers, so labels already switched on are redrawn with them.
    if (FloorKeeper::Instance()->hasShowMonsterCost) {
        FloorKeeper::Instance()->ShowMonsterCost();
    }
}

void TowerHud::ShowKeys() const {
    const HeroBag& bag = *HeroBag::Instance();
    Get<Label>("key1_text").SetText(bag.GetItem(ItemId::YELLOW_KEY));
    Get<Label>("key2_text").SetText(bag.GetItem(ItemId::BLUE_KEY));
    Get<Label>("key3_text").SetText(bag.GetItem(ItemId::RED_KEY));
}

void TowerHud::ShowGiftCount() const {
    if (const int gifts = StoryBridge::Instance()->GiftCount(); gifts > 0) {
        Get<Label>("giftButton/Text").SetText(fmt::format("精灵的眷顾 [{}]", gifts));
    }
}

void TowerHud::FlyCallback(bool isRewarded) {
    Log::Info("FlyCallback , isRewarded: {}", isRewarded ? "True" : "False");
    int& remaining = GlobalData::Instance().remainFlyAdTimes;
    // Stops at zero: 3 becomes 2, while 0 is raised to 1 first and ends at 0.
    remaining = std::max(remaining, 1) - 1;
    FloorKeeper::Instance()->hasGetFlyTools = true;
    RefreshButtonsStatus();
}

// Here the counter only paces the notice. At 0 it is refilled to 3 and then lowered to 2, so
// starting from 0 the notice is due on the first, fourth and seventh use, unless showLinjie is on.
void TowerHud::ShowMonsterCostCallback(bool isRewarded) {
    Log::Info("ShowMonsterCostCallback , isRewarded: {}", isRewarded ? "True" : "False");
    int& remaining = GlobalData::Instance().remainMonsterCostAdTimes;
    if (remaining <= 0) {
        remaining = USES_PER_UNLOCK_NOTICE;
        if (!BattleManager::showLinjie) {
            UIManager::Instance()->Alert(
                "解锁显伤成功，赠送手册高级功能，点击手册查看。也可在[菜单][设置]中打开该功能");
        }
    }
    --remaining;
    FloorKeeper::Instance()->hasShowMonsterCost = true;
    FloorKeeper::Instance()->ShowMonsterCost();
    RefreshButtonsStatus();
}

// The click is counted even when saving fails; the tip appears only on success.
void TowerHud::FastSave() {
    if (TowerGame::Instance()->SaveFile(setup_.fastSaveSlot)) {
        TowerUi::Tip("快速存档成功");
    }
    StatSDK::Instance().Event(std::string(setup_.statPrefix) + "clickFastSave");
}

void TowerHud::FastLoad() {
    // Existence comes first: && stops there for a missing slot, and UIMain's IsReadable calls
    // value() on information that such a slot may lack.
    if (Require(SaveSlots::Exists(setup_.fastSaveSlot), "没有快速存档") &&
        Require(IsReadable(setup_.fastSaveSlot), SaveSlots::DAMAGED_TEXT)) {
        UIManager::Instance()->Confirm("确认要读档吗？", {this, &TowerHud::OnFastLoadConfirmed});
    }
}

void TowerHud::OnFastLoadConfirmed() {
    TowerGame::isNewGame = false;
    // Has to be recorded before loading, because UIMain's LoadFastSave ignores the slot it is
    // passed.
    GlobalData::Instance().curSaveName = setup_.fastSaveSlot;
    LoadFastSave(setup_.fastSaveSlot);
    StatSDK::Instance().Event(std::string(setup_.statPrefix) + "clickFastLoad");
}

void TowerHud::Gift() {
    TowerUi::Open("Prefabs/UI/Gift");
}

void TowerHud::Store() {
    TowerUi::Open("Prefabs/UI/Store").SendMessage("SetStage", GlobalData::Instance().game);
}

void TowerHud::Menu() {
    TowerUi::Open("Prefabs/UI/Menu");
}

void TowerHud::Help() {
    TowerUi::Open(setup_.helpTemplate);
}

void TowerHud::Achievement() {
    UIAchievement::Open(GlobalData::Instance().game);
}

// Counts clicks on the yellow key number, with no time limit. The tenth resets the count, adds 10
// of each key in KEYS and the gains above, and sets the highest floor to the subclass's limit.
void TowerHud::OnGMClick() {
    if (++gmClickTimes < CHEAT_CLICKS) {
        return;
    }
    gmClickTimes = 0;
    for (const int key : ItemId::KEYS) {
        HeroBag::Instance()->Increase(key, CHEAT_KEYS);
    }
    HeroAttributes::Instance()->Take(CHEAT_GAINS);
    HeroAttributes::AnnounceChange();
    FloorKeeper::Instance()->maxFloorNum = setup_.cheatFloor;
}

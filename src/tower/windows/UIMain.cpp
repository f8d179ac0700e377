#include "tower/windows/UIMain.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/BundleManager.h"
#include "services/EventManager.h"
#include "services/GlobalData.h"
#include "services/StatSDK.h"
#include "services/UIManager.h"
#include "services/Utils.h"
#include "tower/BagManager.h"
#include "tower/BattleManager.h"
#include "tower/DialogManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIAchievement.h"
#include "tower/windows/UIFly.h"

#include <algorithm>

namespace {

constexpr const char* FAST_SAVE = "fastsave";
constexpr int USES_PER_UNLOCK_NOTICE = 3;

constexpr int CHEAT_CLICKS = 10;
constexpr int CHEAT_KEYS = 10;
constexpr ItemGains CHEAT_GAINS{.HP = 1000, .ATK = 100, .DEF = 100, .GOLD = 10000};

int CurrentFloor() {
    return MapManager::Instance()->curFloorNum();
}

bool Holds(int itemId) {
    return BagManager::Instance()->GetItem(itemId) > 0;
}

/// Shows the tip when the condition fails.
bool Require(bool condition, const std::string& tip) {
    if (!condition) {
        TowerUi::Tip(tip);
    }
    return condition;
}

void ShowAvailable(Button& button, bool available) {
    available ? Utils::ImageToColored(button) : Utils::ImageToGray(button);
}

} // namespace

void UIMain::Awake() {
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener("OnFloorChanged", this, &UIMain::OnFloorChanged);
    bus.AddEventListener("OnPlayerAttributeChanged", this, &UIMain::OnPlayerAttributeChanged);
    bus.AddEventListener("OnBagChanged", this, &UIMain::OnBagChanged);

    const std::pair<const char*, void (UIMain::*)()> handlers[] = {
        {"flyButton", &UIMain::Fly},
        {"handbookButton", &UIMain::Handbook},
        {"monsterCostButton", &UIMain::ShowMonsterCost},
        {"shopButton", &UIMain::QuickShop},
        {"giftButton", &UIMain::Gift},
        {"storeButton", &UIMain::Store},
        {"fastSaveButton", &UIMain::FastSave},
        {"fastLoadButton", &UIMain::FastLoad},
        {"menuButton", &UIMain::Menu},
        {"helpButton", &UIMain::Help},
        {"achievementButton", &UIMain::Achievement},
        {"GameObject/key1_text", &UIMain::OnGMClick},
    };
    for (const auto& [name, handler] : handlers) {
        Get(name).OnClick().Add(this, handler);
    }
}

void UIMain::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void UIMain::OnFloorChanged() {
    const int floor = CurrentFloor();
    Get<Label>("floorNumText").SetText(MapManager::FloorLabel(floor));
    if (floor == MapManager::BASEMENT) {
        DialogManager::Instance()->Show("BossChoose_Trigger");
    }
    DialogManager::Instance()->Show(fmt::format("Floor{}_Enter", floor));
    Get<Label>("versionText").SetText(GameManager::Instance()->ModeLine());
    RefreshButtonsStatus();
}

void UIMain::OnPlayerAttributeChanged() {
    const Action redraw{this, &UIMain::RedrawAttributes};
    CancelInvoke(redraw);
    Invoke(redraw, 0);
}

void UIMain::RedrawAttributes() {
    const PlayerManager& hero = *PlayerManager::Instance();
    Get<Label>("atkText").SetText(hero.ATK);
    Get<Label>("defText").SetText(hero.DEF);
    Get<Label>("hpText").SetText(hero.HP);
    Get<Label>("levelText").SetText(hero.LEVEL);
    Get<Label>("expText").SetText(hero.EXP);
    Get<Label>("goldText").SetText(hero.GOLD);
    const MapManager& map = *MapManager::Instance();
    map.RefreshMonsterAttr();
    if (map.hasShowMonsterCost) {
        map.ShowMonsterCost();
    }
}

void UIMain::OnBagChanged() {
    const BagManager& bag = *BagManager::Instance();
    Get<Label>("key1_text").SetText(bag.GetItem(ItemId::YELLOW_KEY));
    Get<Label>("key2_text").SetText(bag.GetItem(ItemId::BLUE_KEY));
    Get<Label>("key3_text").SetText(bag.GetItem(ItemId::RED_KEY));
    RefreshButtonsStatus();
}

void UIMain::RefreshButtonsStatus() {
    ShowAvailable(Get<Button>("handbookButton"), Holds(ItemId::HANDBOOK));
    ShowAvailable(Get<Button>("shopButton"), Holds(ItemId::FLIGHT_TOOL));
    if (const int gifts = DialogManager::Instance()->GiftCount(); gifts > 0) {
        Get<Label>("giftButton/Text").SetText(fmt::format("精灵的眷顾 [{}]", gifts));
    }
}

void UIMain::Fly() {
    if (Require(CurrentFloor() < UIFly::SEALED_FLOOR, "该层禁止飞行")) {
        FlyCallback(true);
    }
}

void UIMain::FlyCallback(bool isRewarded) {
    Log::Info("FlyCallback , isRewarded: {}", isRewarded ? "True" : "False");
    int& remaining = GlobalData::Instance().remainFlyAdTimes;
    remaining = std::max(remaining, 1) - 1;
    MapManager::Instance()->hasGetFlyTools = true;
    RefreshButtonsStatus();
    TowerUi::Open("Prefabs/UI/Fly");
}

void UIMain::ShowMonsterCostCallback(bool isRewarded) {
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
    MapManager::Instance()->hasShowMonsterCost = true;
    MapManager::Instance()->ShowMonsterCost();
    RefreshButtonsStatus();
}

void UIMain::QuickShop() {
    const bool reachable =
        CurrentFloor() != UIFly::SEALED_FLOOR && CurrentFloor() != MapManager::BASEMENT;
    if (Require(Holds(ItemId::FLIGHT_TOOL), "获得飞行器后开启") &&
        Require(reachable, "当前楼层不可使用快捷商店")) {
        TowerUi::Open("Prefabs/UI/QuickShop");
    }
}

void UIMain::Gift() {
    if (Require(CurrentFloor() != 0, "0层不能使用精灵的眷顾")) {
        TowerUi::Open("Prefabs/UI/Gift");
    }
}

void UIMain::Handbook() {
    if (Require(Holds(ItemId::HANDBOOK), "还没有获得道具")) {
        TowerUi::Open("Prefabs/UI/Handbook");
    }
}

void UIMain::FastSave() {
    if (SaveLoad::Instance()->SaveFile(FAST_SAVE)) {
        TowerUi::Tip("快速存档成功");
    }
    StatSDK::Instance().Event("clickFastSave");
}

void UIMain::FastLoad() {
    const std::optional<SaveInfo> info = SaveSlots::LoadSaveFileInfo(FAST_SAVE);
    if (Require(info.has_value(), "没有快速存档") &&
        Require(!info->damaged, SaveSlots::DAMAGED_TEXT)) {
        UIManager::Instance()->Confirm("确认要读档吗？", {this, &UIMain::LoadFastSave});
    }
}

void UIMain::LoadFastSave() {
    GameManager::isNewGame = false;
    GlobalData::Instance().curSaveName = FAST_SAVE;
    EventManager::Instance().CleanUp();
    Runekeep::BundleManager::LoadScene("MainScene");
    StatSDK::Instance().Event("clickFastLoad");
}

void UIMain::Menu() {
    TowerUi::Open("Prefabs/UI/Menu");
}

void UIMain::Store() {
    if (Require(CurrentFloor() != 0, "0层不能使用商城")) {
        TowerUi::Open("Prefabs/UI/Store").SendMessage("SetStage", "24");
    }
}

void UIMain::Help() {
    TowerUi::Open("Prefabs/UI/Help");
}

void UIMain::Achievement() {
    UIAchievement::Open(GlobalData::Instance().game);
}

void UIMain::OnGMClick() {
    if (++gmClickTimes < CHEAT_CLICKS) {
        return;
    }
    gmClickTimes = 0;
    for (const int key : ItemId::KEYS) {
        BagManager::Instance()->Increase(key, CHEAT_KEYS);
    }
    PlayerManager::Instance()->Take(CHEAT_GAINS);
    PlayerManager::AnnounceChange();
    MapManager::Instance()->maxFloorNum = MapManager::TOP_FLOOR;
}

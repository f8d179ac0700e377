/*
 * Adds to the shared HUD what the 24-floor game needs: level, experience, floor dialogues, the
 * handbook and limits on where some windows open. Events arrive through the listeners that
 * TowerHud::Awake registers. Button colours follow the bag, but the click handlers here still test
 * their own conditions with Require before they act.
 */
#include "tower/windows/UIMain.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/BundleManager.h"
#include "services/EventManager.h"
#include "tower/DialogManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIFly.h"

#include <fmt/core.h>

using TowerUi::Require;

UIMain::UIMain()
    : TowerHud({.fastSaveSlot = "fastsave",
                .helpTemplate = "Prefabs/UI/Help",
                .statPrefix = "",
                .cheatFloor = MapManager::TOP_FLOOR}) {}

void UIMain::Awake() {
    TowerHud::Awake();
    Get("handbookButton").OnClick().Add(this, &UIMain::Handbook);
}

void UIMain::OnFloorChanged() {
    const int floor = CurrentFloor();
    Get<Label>("floorNumText").SetText(MapManager::FloorLabel(floor));
    if (floor == MapManager::BASEMENT) {
        DialogManager::Instance()->Show("BossChoose_Trigger");
    }
    // Floor 5 asks for "Floor5_Enter"; in the basement this comes after "BossChoose_Trigger".
    DialogManager::Instance()->Show(fmt::format("Floor{}_Enter", floor));
    Get<Label>("versionText").SetText(GameManager::Instance()->ModeLine());
    RefreshButtonsStatus();
}

void UIMain::OnPlayerAttributeChanged() {
    // Even with no delay, several changes in quick succession can end in a single redraw.
    Debounce({this, &UIMain::RedrawAttributes}, 0);
}

void UIMain::RedrawAttributes() {
    Get<Label>("levelText").SetText(PlayerManager::Instance()->LEVEL);
    Get<Label>("expText").SetText(PlayerManager::Instance()->EXP);
    // Goes before ShowAttributes, which may redraw damage labels that depend on the monsters'
    // values.
    MapManager::Instance()->RefreshMonsterAttr();
    ShowAttributes();
}

void UIMain::OnBagChanged() {
    ShowKeys();
    RefreshButtonsStatus();
}

void UIMain::RefreshButtonsStatus() {
    ShowAvailable(Get<Button>("handbookButton"), Holds(ItemId::HANDBOOK));
    ShowAvailable(Get<Button>("shopButton"), Holds(ItemId::FLIGHT_TOOL));
    ShowGiftCount();
}

void UIMain::Fly() {
    // Floor 20 passes; 21 and anything above are refused.
    if (Require(CurrentFloor() < UIFly::SEALED_FLOOR, "该层禁止飞行")) {
        FlyCallback(true);
        ShowFly();
    }
}

void UIMain::ShowFly() {
    TowerUi::Open("Prefabs/UI/Fly");
}

void UIMain::QuickShop() {
    const bool reachable =
        CurrentFloor() != UIFly::SEALED_FLOOR && CurrentFloor() != MapManager::BASEMENT;
    // The tool is tested first, so a player without it is not also told about the floor.
    if (Require(Holds(ItemId::FLIGHT_TOOL), "获得飞行器后开启") &&
        Require(reachable, "当前楼层不可使用快捷商店")) {
        TowerUi::Open("Prefabs/UI/QuickShop");
    }
}

void UIMain::Gift() {
    if (Require(CurrentFloor() != 0, "0层不能使用精灵的眷顾")) {
        TowerHud::Gift();
    }
}

void UIMain::Store() {
    if (Require(CurrentFloor() != 0, "0层不能使用商城")) {
        TowerHud::Store();
    }
}

void UIMain::Handbook() {
    if (Require(Holds(ItemId::HANDBOOK), "还没有获得道具")) {
        TowerUi::Open("Prefabs/UI/Handbook");
    }
}

// value() throws on an empty optional, so the caller must first check that the slot exists.
bool UIMain::IsReadable(const std::string& slot) const {
    return !SaveSlots::LoadSaveFileInfo(slot).value().damaged;
}

void UIMain::LoadFastSave(const std::string& /*slot*/) {
    // The slot is already recorded in GlobalData by now. Events are cleaned up before the scene
    // that listens to them is replaced.
    EventManager::Instance().CleanUp();
    Runekeep::BundleManager::LoadScene("MainScene");
}

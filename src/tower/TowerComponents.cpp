/*
 * Ties the class of each component to the name under which templates ask for it.
 * RegisterTowerComponents is the one entry point: it registers the story's components, then
 * managers, board, widgets and windows in four groups, and finally the achievement book of this
 * tower. It must run before a template that uses one of these names is built. A new component
 * needs its include and a line in the fitting group.
 */
#include "tower/TowerComponents.h"

#include "platform/engine/Templates.h"
#include "platform/story/Flowchart.h"
#include "tower/BagManager.h"
#include "tower/BattleManager.h"
#include "tower/DialogManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/Player.h"
#include "tower/PlayerManager.h"
#include "tower/SoundManager.h"
#include "tower/TilemapManager.h"
#include "tower/achievements/AchievementManager.h"
#include "tower/board/Breathing.h"
#include "tower/board/GameCamera.h"
#include "tower/board/GridMover.h"
#include "tower/objects/BloodSuckingMonster.h"
#include "tower/objects/Door.h"
#include "tower/objects/GridTrigger.h"
#include "tower/objects/GridTrigger2.h"
#include "tower/objects/Item.h"
#include "tower/objects/MagicMonster.h"
#include "tower/objects/Monster.h"
#include "tower/objects/NPC.h"
#include "tower/objects/Stairs.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/AnimaColorA.h"
#include "tower/widgets/ButtonLongPress.h"
#include "tower/widgets/ChangeColorControl.h"
#include "tower/widgets/HoldFocus.h"
#include "tower/widgets/KeyScroll.h"
#include "tower/widgets/TestScroll.h"
#include "tower/widgets/TextMeshClickText.h"
#include "tower/widgets/UIController.h"
#include "tower/windows/UIAchievement.h"
#include "tower/windows/UIBattle.h"
#include "tower/windows/UIFly.h"
#include "tower/windows/UIGameEnd.h"
#include "tower/windows/UIGameOver.h"
#include "tower/windows/UIHandbook.h"
#include "tower/windows/UIMagicModeRate.h"
#include "tower/windows/UIMain.h"
#include "tower/windows/UIMonsterCost.h"
#include "tower/windows/UIQuickShop.h"
#include "tower/windows/UIShop.h"

namespace {

// The managers are components too, and they reach each other through Instance(), so a scene of
// this game needs them together. GameManager's Start, for one, relies on SaveLoad and on the
// dialog, hero, bag and map managers.
void RegisterManagers() {
    Templates::RegisterComponent<BagManager>("BagManager");
    Templates::RegisterComponent<BattleManager>("BattleManager");
    Templates::RegisterComponent<DialogManager>("DialogManager");
    Templates::RegisterComponent<GameManager>("GameManager");
    Templates::RegisterComponent<MapManager>("MapManager");
    Templates::RegisterComponent<PlayerManager>("PlayerManager");
    Templates::RegisterComponent<SaveLoad>("SaveLoad");
    Templates::RegisterComponent<SoundManager>("SoundManager");
}

// What stands on a floor or moves over it. MapManager::LoadMap uses the TilemapManager on the root
// of a floor without testing for it, so a floor template must carry that component.
void RegisterBoard() {
    Templates::RegisterComponent<Breathing>("Breathing");
    Templates::RegisterComponent<GameCamera>("GameCamera");
    Templates::RegisterComponent<GridMover>("GridMover");
    Templates::RegisterComponent<Player>("Player");
    Templates::RegisterComponent<TilemapManager>("TilemapManager");
    Templates::RegisterComponent<BloodSuckingMonster>("BloodSuckingMonster");
    Templates::RegisterComponent<Door>("Door");
    Templates::RegisterComponent<GridTrigger>("GridTrigger");
    Templates::RegisterComponent<GridTrigger2>("GridTrigger2");
    Templates::RegisterComponent<Item>("Item");
    Templates::RegisterComponent<MagicMonster>("MagicMonster");
    Templates::RegisterComponent<Monster>("Monster");
    Templates::RegisterComponent<NPC>("NPC");
    Templates::RegisterComponent<Stairs>("Stairs");
}

// The string, not the class, is what a template refers to: a class can be renamed without touching
// the templates as long as its string stays as it is.
void RegisterWidgets() {
    Templates::RegisterComponent<AnimaColorA>("AnimaColorA");
    Templates::RegisterComponent<ButtonLongPress>("ButtonLongPress");
    Templates::RegisterComponent<ChangeColorControl>("ChangeColorControl");
    Templates::RegisterComponent<HoldFocus>("HoldFocus");
    Templates::RegisterComponent<KeyScroll>("KeyScroll");
    Templates::RegisterComponent<TestScroll>("TestScroll");
    Templates::RegisterComponent<TextMeshClickText>("TextMeshClickText");
    Templates::RegisterComponent<UIController>("UIController");
}

// BattleManager expects a UIBattle from the prefab it opens, and DialogManager a UIShop, so both
// windows depend on their lines here.
void RegisterWindows() {
    Templates::RegisterComponent<UIAchievement>("UIAchievement");
    Templates::RegisterComponent<UIBattle>("UIBattle");
    Templates::RegisterComponent<UIFly>("UIFly");
    Templates::RegisterComponent<UIGameEnd>("UIGameEnd");
    Templates::RegisterComponent<UIGameOver>("UIGameOver");
    Templates::RegisterComponent<UIHandbook>("UIHandbook");
    Templates::RegisterComponent<UIMagicModeRate>("UIMagicModeRate");
    Templates::RegisterComponent<UIMain>("UIMain");
    Templates::RegisterComponent<UIMonsterCost>("UIMonsterCost");
    Templates::RegisterComponent<UIQuickShop>("UIQuickShop");
    Templates::RegisterComponent<UIShop>("UIShop");
}

} // namespace

void RegisterTowerComponents() {
    RegisterStoryComponents();
    RegisterManagers();
    RegisterBoard();
    RegisterWidgets();
    RegisterWindows();
    // The book is handed over as a function, so AchievementManager is not fetched until that
    // function is called. The key "24" must be the one that GameManager passes to ListenOnlyTo.
    AchievementBook::Register("24",
                              []() -> AchievementBook& { return AchievementManager::Instance(); });
}

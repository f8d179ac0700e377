/*
 * Ties the names used in templates to the C++ classes of the 50-floor game.
 * RegisterAshgroveComponents is the entry point and runs through four groups: managers, things on
 * the board, windows, and classes shared with the other tower. It ends by entering this tower's
 * achievements in the common book.
 */
#include "tower50/Ashgrove_Components.h"

#include "platform/engine/Templates.h"
#include "tower/board/GridMover.h"
#include "tower/objects/GridTrigger2.h"
#include "tower/objects/NPC.h"
#include "tower/objects/Stairs.h"
#include "tower/windows/UIBattle.h"
#include "tower/windows/UIGameOver.h"
#include "tower/windows/UIQuickShop.h"
#include "tower50/Ashgrove_BagManager.h"
#include "tower50/Ashgrove_BattleManager.h"
#include "tower50/Ashgrove_DialogManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/Ashgrove_NotepadManager.h"
#include "tower50/Ashgrove_PlayerManager.h"
#include "tower50/Ashgrove_SoundManager.h"
#include "tower50/achievements/Ashgrove_AchievementManager.h"
#include "tower50/board/Ashgrove_Player.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/objects/Ashgrove_Door.h"
#include "tower50/objects/Ashgrove_FallbackMonster.h"
#include "tower50/objects/Ashgrove_HiddenWall.h"
#include "tower50/objects/Ashgrove_Item.h"
#include "tower50/objects/Ashgrove_MagicMonster.h"
#include "tower50/objects/Ashgrove_Monster.h"
#include "tower50/objects/Ashgrove_SqueezeMonster.h"
#include "tower50/save/Ashgrove_SaveLoad.h"
#include "tower50/windows/Ashgrove_UIFly.h"
#include "tower50/windows/Ashgrove_UIGameEnd.h"
#include "tower50/windows/Ashgrove_UIGameEndChoice.h"
#include "tower50/windows/Ashgrove_UIHandbook.h"
#include "tower50/windows/Ashgrove_UIMain.h"
#include "tower50/windows/Ashgrove_UINotepad.h"
#include "tower50/windows/Ashgrove_UIShop.h"

namespace {

// The string is what a template is matched by, so a class that is renamed must keep its old
// string. A new manager needs a line here before a template can name it.
void RegisterManagers() {
    Templates::RegisterComponent<Ashgrove_BagManager>("Ashgrove_BagManager");
    Templates::RegisterComponent<Ashgrove_BattleManager>("Ashgrove_BattleManager");
    Templates::RegisterComponent<Ashgrove_DialogManager>("Ashgrove_DialogManager");
    Templates::RegisterComponent<Ashgrove_GameManager>("Ashgrove_GameManager");
    Templates::RegisterComponent<Ashgrove_MapManager>("Ashgrove_MapManager");
    Templates::RegisterComponent<Ashgrove_NotepadManager>("Ashgrove_NotepadManager");
    Templates::RegisterComponent<Ashgrove_PlayerManager>("Ashgrove_PlayerManager");
    Templates::RegisterComponent<Ashgrove_SaveLoad>("Ashgrove_SaveLoad");
    Templates::RegisterComponent<Ashgrove_SoundManager>("Ashgrove_SoundManager");
}

// Each kind of monster has a name of its own beside the plain Ashgrove_Monster, so the name in the
// template decides which class an object gets.
void RegisterBoard() {
    Templates::RegisterComponent<Ashgrove_Player>("Ashgrove_Player");
    Templates::RegisterComponent<Ashgrove_TilemapManager>("Ashgrove_TilemapManager");
    Templates::RegisterComponent<Ashgrove_Door>("Ashgrove_Door");
    Templates::RegisterComponent<Ashgrove_FallbackMonster>("Ashgrove_FallbackMonster");
    Templates::RegisterComponent<Ashgrove_HiddenWall>("Ashgrove_HiddenWall");
    Templates::RegisterComponent<Ashgrove_Item>("Ashgrove_Item");
    Templates::RegisterComponent<Ashgrove_MagicMonster>("Ashgrove_MagicMonster");
    Templates::RegisterComponent<Ashgrove_Monster>("Ashgrove_Monster");
    Templates::RegisterComponent<Ashgrove_SqueezeMonster>("Ashgrove_SqueezeMonster");
}

// These strings name the component inside a window. Opening one goes by another string, the path
// of its prefab such as "Prefabs_50/UI/Shop", so the two have to be kept up separately.
void RegisterWindows() {
    Templates::RegisterComponent<Ashgrove_UIFly>("Ashgrove_UIFly");
    Templates::RegisterComponent<Ashgrove_UIGameEnd>("Ashgrove_UIGameEnd");
    Templates::RegisterComponent<Ashgrove_UIGameEndChoice>("Ashgrove_UIGameEndChoice");
    Templates::RegisterComponent<Ashgrove_UIHandbook>("Ashgrove_UIHandbook");
    Templates::RegisterComponent<Ashgrove_UIMain>("Ashgrove_UIMain");
    Templates::RegisterComponent<Ashgrove_UINotepad>("Ashgrove_UINotepad");
    Templates::RegisterComponent<Ashgrove_UIShop>("Ashgrove_UIShop");
}

/// These behave alike in both towers.
void RegisterShared() {
    // Here string and class differ: templates ask for an Ashgrove_ name and get the common class.
    // GridMover strays furthest, as it answers to Ashgrove_MoveableObject. Code that looks for
    // such a component asks for the common type, as Move in Ashgrove_DialogManager does with
    // GridMover.
    Templates::RegisterComponent<GridMover>("Ashgrove_MoveableObject");
    Templates::RegisterComponent<GridTrigger2>("Ashgrove_GridTrigger");
    Templates::RegisterComponent<NPC>("Ashgrove_NPC");
    Templates::RegisterComponent<Stairs>("Ashgrove_Stairs");
    Templates::RegisterComponent<UIBattle>("Ashgrove_UIBattle");
    Templates::RegisterComponent<UIGameOver>("Ashgrove_UIGameOver");
    Templates::RegisterComponent<UIQuickShop>("Ashgrove_UIQuickShop");
}

} // namespace

void RegisterAshgroveComponents() {
    RegisterManagers();
    RegisterBoard();
    RegisterWindows();
    RegisterShared();
    // Ashgrove_GameManager passes the same key "50" to ListenOnlyTo, so the two must change
    // together. The lambda puts off the call of Instance until the book is asked for.
    AchievementBook::Register(
        "50", []() -> AchievementBook& { return Ashgrove_AchievementManager::Instance(); });
}

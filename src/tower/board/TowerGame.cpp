/*
 * Keeps the movement lock as a count and lends it, with the story's flowchart, to the shared
 * hooks.
 */
#include "tower/board/TowerGame.h"

#include "platform/story/Flowchart.h"
#include "services/UIManager.h"
#include "tower/board/StoryBridge.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"

#include <algorithm>

void TowerGame::Connect(TowerHooks::Game& hooks) {
    hooks = {{this, &TowerGame::SetPlayerCanMove}, StoryBridge::Instance()->flowChat()};
}

void TowerGame::SetPlayerCanMove(bool canMove) {
    // False, false, true gives 1, 2, 1, so the hero is still held; a surplus true stops at 0 and
    // cannot cancel a later share.
    _playerCanMove = std::max(_playerCanMove + (canMove ? -1 : 1), 0);
}

void TowerGame::LeaveDamagedSave() {
    UIManager::Instance()->Alert(SaveSlots::DAMAGED_TEXT, {this, [] { TowerUi::LoadStartScene(); }},
                                 false);
}

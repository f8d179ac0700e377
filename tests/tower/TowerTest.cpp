/*
 * Steps shared by the tower tests, built on the scripted Play() commands of the base class. A new
 * game deletes the running one and sets the mode before the scene is entered, then clicks the
 * prologue away; an arena is such a game with its floor emptied.
 */
#include "tower/TowerTest.h"

#include "platform/engine/Stage.h"
#include "services/GlobalData.h"
#include "tower/DialogManager.h"
#include "tower/save/SaveSlots.h"

#include <fmt/core.h>

void TowerTest::NewGame(const std::string& mode) {
    SaveSlots::Delete("");
    GlobalData::Instance().difficult = mode;
    EnterScene(true, "");
    ReadDialogue();
}

void TowerTest::Load(const std::string& slot) {
    EnterScene(false, slot);
}

void TowerTest::NewArena(const std::string& mode) {
    NewGame(mode);
    StripFloor();
}

void TowerTest::ReadDialogue() {
    while (Stage::Ui().Get("DialogueBox").IsActive()) {
        Play("press Next");
    }
    Play("wait 0.1");
}

Handle<Node> TowerTest::PlaceTrigger(Cell cell, const std::string& type,
                                     const std::string& fields) {
    return Place(type, "Trigger", "GridTrigger", cell, fields);
}

void TowerTest::Tap(Cell cell) {
    // The command only starts the walk, hence the fixed wait after it.
    Play(fmt::format("cell {} {}", cell.x, cell.y));
    Play("wait 1.5");
}

Flowchart& TowerTest::Story() {
    return DialogManager::Instance()->flowChat();
}

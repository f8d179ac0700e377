#include "tower/TowerTest.h"

#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Tilemap.h"
#include "services/BundleManager.h"
#include "services/GlobalData.h"
#include "services/Utils.h"
#include "tower/DialogManager.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/BoardHero.h"
#include "tower/save/SaveSlots.h"

#include <fmt/core.h>

void TowerTest::EnterScene(bool isNewGame, const std::string& slot) {
    Play("wait 1"); // The boot loader must be done first.
    GameManager::isNewGame = isNewGame;
    GlobalData::Instance().curSaveName = slot;
    Runekeep::BundleManager::LoadScene("MainScene");
    Play("wait 0.1");
}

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
    Map().Find("Wall")->To<Tilemap>().ClearAllTiles();
    for (const char* group : {"Doors", "Stairs", "Monsters", "Items", "NPC", "GridTrigger"}) {
        Map().Find(group)->DestroyChildren();
    }
    MapManager::CurrentGrid()->DoRefresh();
}

void TowerTest::ReadDialogue() {
    while (Stage::Ui().Get("DialogueBox").IsActive()) {
        Play("press Next");
    }
    Play("wait 0.1");
}

Handle<Node> TowerTest::Place(const std::string& type, Cell cell, const std::string& fields,
                              const std::string& extra) {
    const bool isTrigger = type.starts_with("GridTrigger");
    const auto element = Element::Parse(fmt::format(
        R"(<sprite name="{0}_{1}_{2}" tag="{5}" src="res/Sprites/hero"><script type="{0}" {3}/>{4}</sprite>)",
        type, cell.x, cell.y, fields, extra, isTrigger ? "Trigger" : type));
    Node& object = Templates::Instantiate(
        element, *Map().Find(isTrigger ? "GridTrigger" : type + "s"), Utils::GridToXY(cell));
    MapManager::CurrentGrid()->DoRefresh();
    return object;
}

Handle<Node> TowerTest::PlaceMonster(Cell cell, const std::string& fields,
                                     const std::string& extra) {
    return Place("Monster", cell, fields, extra);
}

Handle<Node> TowerTest::PlaceItem(Cell cell, const std::string& fields) {
    return Place("Item", cell, fields, "");
}

Handle<Node> TowerTest::PlaceDoor(Cell cell, const std::string& fields) {
    return Place(
        "Door", cell, fields,
        R"(<script type="SimpleFrameAnimation" sprites="res/Sprites/Doors/red" auto="false"/>)");
}

Handle<Node> TowerTest::PlaceTrigger(Cell cell, const std::string& type,
                                     const std::string& fields) {
    return Place(type, cell, fields, "");
}

void TowerTest::Tap(Cell cell) {
    Play(fmt::format("cell {} {}", cell.x, cell.y));
    Play("wait 1.5");
}

Flowchart& TowerTest::Story() {
    return DialogManager::Instance()->flowChat();
}

Cell TowerTest::HeroCell() {
    return BoardHero::Instance()->grid();
}

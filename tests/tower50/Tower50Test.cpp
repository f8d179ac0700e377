/*
 * Drives the real 50-floor application for the board tests, through scripted input and direct
 * calls on its managers. NewGame and Load enter the scene, and NewArena builds on NewGame to give
 * a bare floor with known stats. The other helpers need a scene already entered.
 */
#include "tower50/Tower50Test.h"

#include "platform/engine/Tilemap.h"
#include "services/BoardCells.h"
#include "services/GlobalData.h"

#include <fmt/core.h>

void Tower50Test::NewGame(const std::string& mode) {
    // Set before the scene is entered, so that the game starts under this mode.
    GlobalData::Instance().difficult = mode;
    EnterScene(true, "");
    ReadDialogue();
}

void Tower50Test::Load(const std::string& slot) {
    EnterScene(false, slot);
}

void Tower50Test::NewArena(const std::string& mode, int floorNum) {
    NewGame(mode);
    Visit(floorNum, {5, 0});
    // Visit has to come first: stripping works on the floor that is loaded.
    StripFloor();
    Hero().SetStats({.HP = 1000, .ATK = 100, .DEF = 100});
}

void Tower50Test::ReadDialogue() {
    constexpr int MOST_TURNS = 200;
    for (int turn = 0; turn < MOST_TURNS && !Game().playerCanMove(); ++turn) {
        Play(Stage::Ui().Get("DialogueBox").IsActive() ? "press Next" : "wait 0.1");
    }
    // A failed ASSERT leaves only this function, so callers such as NewArena carry on after it.
    ASSERT_TRUE(Game().playerCanMove()) << ScreenText();
}

void Tower50Test::Visit(int floorNum, Cell cell) {
    Map().LoadMap(floorNum, cell);
    Play("wait 0.2");
}

Handle<Node> Tower50Test::PlaceStairs(Cell cell, const std::string& fields) {
    return Place("Stairs", "Stairs", "Stairs", cell, fields);
}

Handle<Node> Tower50Test::PlaceTrigger(Cell cell) {
    return Place("GridTrigger", "GridTrigger", "GridTrigger", cell, "");
}

void Tower50Test::PlaceWall(Cell cell, const std::string& kind) {
    Map().Find("Wall")->To<Tilemap>().SetTile(Utils::GridToTilePosition(cell),
                                              Sprite::Load("res/Sprites/Tiles/Spring/" + kind));
    Grid().DoRefresh();
}

void Tower50Test::Tap(Cell cell) {
    Play(fmt::format("cell {} {}\nwait 1.6", cell.x, cell.y));
}

void Tower50Test::Use(int itemId) {
    Play(fmt::format("press {}_Button\npress okButton\nwait 0.7", itemId));
}

void Tower50Test::RunBlock(const std::string& body) {
    const std::string name = fmt::format("Test{}", ++blocksRun_);
    // The counter gives each block its own name: a first body OpenShop(4) becomes "function
    // block.Test1() OpenShop(4) end". All of it is one line, so a Lua line comment in the body
    // would swallow the closing end.
    Story().AddChapter(fmt::format("function block.{}() {} end", name, body));
    Ashgrove_DialogManager::Instance()->Show(name);
    Play("wait 0.2");
}

#pragma once

#include "platform/story/Flowchart.h"
#include "support/game/GameTest.h"
#include "tower50/Ashgrove_BagManager.h"
#include "tower50/Ashgrove_DialogManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/Ashgrove_PlayerManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/rules/Ashgrove_Ids.h"

/// The real application inside the 50-floor game.
class Tower50Test : public GameTest {
protected:
    /// Starts a game and reads the prologue away.
    void NewGame(const std::string& mode = "classic");
    /// Loads a slot, or for "" resumes the running game.
    void Load(const std::string& slot = "");
    /// Starts a game on a floor stripped of walls and objects, with a hero of 1000 life, 100 attack
    /// and 100 defence at (5, 0).
    void NewArena(const std::string& mode = "classic", int floorNum = 2);
    /// Passes lines until the story lets the hero go.
    void ReadDialogue();
    void Visit(int floorNum, Cell cell);

    /// Puts an object on the current floor; `fields` are XML attributes of its component.
    Handle<Node> PlaceMonster(Cell cell, const std::string& fields, const std::string& extra = "");
    Handle<Node> PlaceItem(Cell cell, const std::string& fields);
    Handle<Node> PlaceDoor(Cell cell, const std::string& fields);
    Handle<Node> PlaceStairs(Cell cell, const std::string& fields);
    Handle<Node> PlaceTrigger(Cell cell);
    static void PlaceWall(Cell cell, const std::string& kind);

    /// Taps a cell and waits for the walk, and any fight, to end.
    void Tap(Cell cell);
    /// Presses a tool of the item bar and confirms.
    void Use(int itemId);
    /// Runs lines of story.
    void RunBlock(const std::string& body);

    static Ashgrove_PlayerManager& Hero() { return *Ashgrove_PlayerManager::Instance(); }
    static Ashgrove_BagManager& Bag() { return *Ashgrove_BagManager::Instance(); }
    static Ashgrove_MapManager& Map() { return *Ashgrove_MapManager::Instance(); }
    static Ashgrove_TilemapManager& Grid() { return Map().tilemapManager(); }
    static Ashgrove_GameManager& Game() { return *Ashgrove_GameManager::Instance(); }
    static Flowchart& Story() { return Ashgrove_DialogManager::Instance()->flowChat(); }
    static Cell HeroCell();

private:
    void EnterScene(bool isNewGame, const std::string& slot);
    static Handle<Node> Place(const std::string& type, const std::string& group, Cell cell,
                              const std::string& fields, const std::string& extra = "");

    int blocksRun_ = 0;
};

#pragma once

#include "platform/story/Flowchart.h"
#include "support/game/TowerBoardTest.h"
#include "tower50/Ashgrove_BagManager.h"
#include "tower50/Ashgrove_DialogManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/Ashgrove_PlayerManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/rules/Ashgrove_Ids.h"

/// The real application inside the 50-floor game.
class Tower50Test : public TowerBoardTest {
protected:
    Tower50Test() : TowerBoardTest("Ashgrove_") {}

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

private:
    int blocksRun_ = 0;
};

#pragma once

#include "platform/engine/Node.h"
#include "support/game/TowerBoardTest.h"
#include "tower/BagManager.h"
#include "tower/GameManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"

class Flowchart;

/// The real application inside the 24-floor game.
class TowerTest : public TowerBoardTest {
protected:
    TowerTest() : TowerBoardTest("") {}

    /// Starts a game and reads the prologue away.
    void NewGame(const std::string& mode = "classic");
    /// Loads a slot, or for "" resumes the running game.
    void Load(const std::string& slot = "");
    /// Starts a game on a floor with no walls and no objects, the hero at (5, 0).
    void NewArena(const std::string& mode = "classic");
    void ReadDialogue();

    Handle<Node> PlaceTrigger(Cell cell, const std::string& type, const std::string& fields = "");
    /// Taps a cell and waits for the walk, and any short fight, to end.
    void Tap(Cell cell);

    static PlayerManager& Hero() { return *PlayerManager::Instance(); }
    static BagManager& Bag() { return *BagManager::Instance(); }
    static MapManager& Map() { return *MapManager::Instance(); }
    static Flowchart& Story();
    static bool HeroIsFree() { return GameManager::Instance()->playerCanMove(); }
};

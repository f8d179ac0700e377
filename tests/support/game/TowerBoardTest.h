#pragma once

#include "platform/engine/Node.h"
#include "support/game/GameTest.h"

/// The real application inside either tower, on floors that a test furnishes itself.
class TowerBoardTest : public GameTest {
protected:
    /// The names of the tower's component classes start with `prefix`, as does that of its scene.
    explicit TowerBoardTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void EnterScene(bool isNewGame, const std::string& slot);
    /// Takes the walls and the objects off the current floor.
    static void StripFloor();

    /// Puts an object on the current floor; `fields` are XML attributes of its component, and
    /// `extra` are further components.
    Handle<Node> PlaceMonster(Cell cell, const std::string& fields, const std::string& extra = "");
    Handle<Node> PlaceItem(Cell cell, const std::string& fields);
    Handle<Node> PlaceDoor(Cell cell, const std::string& fields);
    Handle<Node> Place(const std::string& type, const std::string& tag, const std::string& group,
                       Cell cell, const std::string& fields, const std::string& extra = "");

    static Cell HeroCell();

private:
    std::string prefix_;
};

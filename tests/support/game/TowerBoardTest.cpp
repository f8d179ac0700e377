/*
 * Brings the application into a tower scene and furnishes its current floor for a test. EnterScene
 * comes first, because the other helpers reach the floor, the grid and the hero through instances
 * that the scene provides. StripFloor then empties the floor, and the Place methods build objects
 * from XML text and hang them under the floor's groups. Changes to the floor are followed by a
 * refresh of the current grid.
 */
#include "support/game/TowerBoardTest.h"

#include "platform/engine/Element.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Tilemap.h"
#include "services/BoardCells.h"
#include "services/BundleManager.h"
#include "services/GlobalData.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/BoardHero.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/TowerGame.h"

#include <fmt/core.h>

void TowerBoardTest::EnterScene(bool isNewGame, const std::string& slot) {
    Play("wait 1"); // The boot loader must be done first.
    // The kind of game and the save slot are set before the scene is loaded, so that they hold
    // from its first frame.
    TowerGame::isNewGame = isNewGame;
    GlobalData::Instance().curSaveName = slot;
    Runekeep::BundleManager::LoadScene(prefix_ + "MainScene");
    Play("wait 0.2");
}

void TowerBoardTest::StripFloor() {
    const FloorKeeper& floor = *FloorKeeper::Instance();
    floor.Find("Wall")->To<Tilemap>().ClearAllTiles();
    for (const char* name :
         {"Doors", "Stairs", "Monsters", "Items", "NPC", "GridTrigger", "HiddenWall"}) {
        // A floor need not have all of these groups, and one that it lacks is passed over.
        if (const Handle<Node> group = floor.Find(name)) {
            group->DestroyChildren();
        }
    }
    FloorKeeper::CurrentGrid()->DoRefresh();
}

Handle<Node> TowerBoardTest::PlaceMonster(Cell cell, const std::string& fields,
                                          const std::string& extra) {
    return Place("Monster", "Monster", "Monsters", cell, fields, extra);
}

Handle<Node> TowerBoardTest::PlaceItem(Cell cell, const std::string& fields) {
    return Place("Item", "Item", "Items", cell, fields);
}

Handle<Node> TowerBoardTest::PlaceDoor(Cell cell, const std::string& fields) {
    return Place(
        "Door", "Door", "Doors", cell, fields,
        R"(<script type="SimpleFrameAnimation" sprites="res/Sprites/Doors/red" auto="false"/>)");
}

// With the type "Item" and the cell 3, 4 the node is named Item_3_4, and its script type is
// prefix_ followed by "Item". The fields go into the script tag as they are, so they must be
// well-formed XML attributes, and extra must be whole elements.
Handle<Node> TowerBoardTest::Place(const std::string& type, const std::string& tag,
                                   const std::string& group, Cell cell, const std::string& fields,
                                   const std::string& extra) {
    const auto element = Element::Parse(fmt::format(
        R"(<sprite name="{}_{}_{}" tag="{}" src="res/Sprites/hero"><script type="{}" {}/>{}</sprite>)",
        type, cell.x, cell.y, tag, prefix_ + type, fields, extra));
    // The group is dereferenced unchecked, so the current floor must have it.
    Node& object = Templates::Instantiate(element, *FloorKeeper::Instance()->Find(group),
                                          Utils::GridToXY(cell));
    FloorKeeper::CurrentGrid()->DoRefresh();
    return object;
}

Cell TowerBoardTest::HeroCell() {
    return BoardHero::Instance()->grid();
}

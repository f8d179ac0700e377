/*
 * Builds the path finder's grid from a floor's wall tilemap and object groups, and turns taps into
 * destinations for the hero. A build first resets every tile from the walls, then lets the groups
 * set weights and entities, and only then hands the tiles to PathGrid. Taps go from screen to cell
 * to OnTileClick, which the hero's pad control also uses.
 */
#include "tower/board/BoardGrid.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Tilemap.h"
#include "platform/ui/Pointer.h"
#include "services/BoardCells.h"
#include "services/SimpleFrameAnimation.h"
#include "tower/board/BoardHero.h"

namespace {

constexpr float REFRESH_DELAY = 0.1F;
constexpr float STAIRS_WEIGHT = 10;
constexpr float OBSTACLE_WEIGHT = 1;
constexpr float PASSING_WEIGHT = 0.1F;

} // namespace

BoardGrid::BoardGrid(std::vector<std::string> floorElements)
    : floorElements(std::move(floorElements)) {
    weightingInfluence = TAP_INFLUENCE;
}

bool BoardGrid::FindWalls() {
    wallTilemap = GetNode().Find<Tilemap>("Wall");
    return static_cast<bool>(wallTilemap);
}

void BoardGrid::DoRefresh() {
    // Zero for a floor standing at FLOOR_ORIGIN. For one at {-1000, -1000} it is {-1000, -1003},
    // which moves the tiles' world positions along with the floor.
    const Vec2 shift = GetNode().WorldPosition() - Board::FLOOR_ORIGIN;
    for (int col = 0; col < Board::SIZE; ++col) {
        for (int row = 0; row < Board::SIZE; ++row) {
            // Starting from an empty tile drops the entity and weight of the last build, so
            // objects that have gone no longer block.
            GameTile& tile = tiles[col][row] = {};
            tile.index = {col, row};
            tile.walkable = !HasTile(tile.index);
            tile.worldPosition = Utils::GridToXY(tile.index) + shift;
        }
    }
    for (const std::string& group : floorElements) {
        PlaceGroup(group);
    }
    BuildGrid(Board::SIZE, Board::SIZE,
              [this](Cell cell) -> const PathNode& { return GetGameTile(cell); });
    OnGridBuilt();
}

void BoardGrid::Refresh() {
    const Action rebuild{this, &BoardGrid::DoRefresh};
    // Cancelling the pending build restarts the delay, so a burst of calls ends in one build 0.1
    // seconds after the last.
    CancelInvoke(rebuild);
    Invoke(rebuild, REFRESH_DELAY);
}

void BoardGrid::PlaceGroup(const std::string& group) {
    const Handle<Node> holder = GetNode().Find(group);
    if (!holder) {
        return;
    }
    for (const Handle<Node>& object : holder->Children()) {
        // Hidden objects leave their cell free.
        if (object->IsActiveInHierarchy()) {
            // Uses the object's position within its group plus the fixed origin, so a preview far
            // away yields the same cells as the played floor.
            Place(group, *object, Utils::XYtoGrid(Board::FLOOR_ORIGIN + object->Position()));
        }
    }
}

void BoardGrid::Place(const std::string& group, Node& object, Cell cell) {
    // at() throws for an object outside the board instead of writing past the array.
    GameTile& tile = tiles.at(cell.x).at(cell.y);
    // Stairs get a weight but no entity. HasEntity is still true for them, since it looks at the
    // weight alone.
    if (group == "Stairs") {
        tile.weighting = STAIRS_WEIGHT;
        return;
    }
    tile.Entity = object;
    tile.weighting = group == "Doors" || group == "Monsters" ? OBSTACLE_WEIGHT : PASSING_WEIGHT;
}

bool BoardGrid::HasTile(Cell cell) const {
    return wallTilemap && wallTilemap->HasTile(Utils::GridToTilePosition(cell));
}

void BoardGrid::Update() {
    if (!wallTilemap || !Input::WasPointerReleased() || Pointer::PressedNode()) {
        return;
    }
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    const Cell cell = Utils::TilePositionToGrid(wallTilemap->WorldToCell(point));
    if (Board::Contains(cell)) {
        // A pad run leaves the low influence behind, so a tap has to set its own before the path
        // is sought.
        weightingInfluence = TAP_INFLUENCE;
        OnTileClick(cell, false);
        ShowGridClickEffect(cell);
    }
}

void BoardGrid::OnTileClick(Cell cell, bool useController, bool checkMoveLock) {
    // Walls are never passed on as destinations.
    if (!HasTile(cell)) {
        BoardHero::Instance()->SetDestination(cell, useController, checkMoveLock);
    }
}

void BoardGrid::ShowGridClickEffect(Cell cell) const {
    SimpleFrameAnimation::PlayEffect("Prefabs/Click", Utils::GridToXY(cell));
}

/*
 * Keeps what stands on the cells of one floor and changes its walls. Place enters a large monster
 * on each board cell that its picture covers, so lookups by cell find it there too. For walls,
 * ClearAroundWalls and ClearAllWalls choose the cells, ClearWalls picks those of the wanted kind,
 * and SetOneWall clears, records and refreshes. Previews and temporary floors have grids of their
 * own, so Update first checks that this one is in play.
 */
#include "tower50/board/Ashgrove_TilemapManager.h"

#include "platform/engine/Tilemap.h"
#include "services/BoardCells.h"
#include "services/DelayCallManager.h"
#include "tower/board/BoardHero.h"
#include "tower/board/FloorKeeper.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <cmath>

namespace {

std::vector<Cell> AllCells() {
    std::vector<Cell> cells;
    for (int col = 0; col < Board::SIZE; ++col) {
        for (int row = 0; row < Board::SIZE; ++row) {
            cells.push_back({col, row});
        }
    }
    return cells;
}

/// How many cells a picture of that width or height covers on each side of its own.
int Overhang(float extent) {
    // The extent is in cells and rounds up: 1 gives 0, 3 gives 1, and 2 also gives 1, so a picture
    // two cells wide takes three.
    return static_cast<int>(std::ceil((extent - 1) / 2));
}

} // namespace

Ashgrove_TilemapManager::Ashgrove_TilemapManager()
    : BoardGrid({"Doors", "Monsters", "Items", "NPC", "Stairs", "HiddenWall"}) {}

std::vector<Cell> Ashgrove_TilemapManager::CellsAround(Cell cell) {
    std::vector<Cell> cells;
    for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        // Cells off the board are left out, so a corner has two neighbours and callers need no
        // check of their own.
        if (Board::Contains(cell + step)) {
            cells.push_back(cell + step);
        }
    }
    return cells;
}

bool Ashgrove_TilemapManager::IsFree(Cell cell) const {
    // The board test comes first, so the lookups are not asked about a cell outside it.
    return Board::Contains(cell) && !HasTile(cell) && !HasEntity(cell);
}

std::vector<Handle<Node>> Ashgrove_TilemapManager::GetAllEntities() const {
    std::vector<Handle<Node>> entities;
    for (const Cell cell : AllCells()) {
        // A monster that covers several cells may be listed once for each, so callers must bear
        // repeats.
        if (const Handle<Node> entity = GetGameTile(cell).Entity) {
            entities.push_back(entity);
        }
    }
    return entities;
}

void Ashgrove_TilemapManager::Place(const std::string& group, Node& object, Cell cell) {
    // Other groups take just their own cell. A monster of 3 by 3 at {0, 4} reaches one cell each
    // way; the column at -1 is off the board, which leaves six cells.
    const Cell reach =
        group == "Monsters" ? Cell{Overhang(object.Size().x), Overhang(object.Size().y)} : Cell{};
    for (int dx = -reach.x; dx <= reach.x; ++dx) {
        for (int dy = -reach.y; dy <= reach.y; ++dy) {
            if (const Cell covered = cell + Cell{dx, dy}; Board::Contains(covered)) {
                BoardGrid::Place(group, object, covered);
            }
        }
    }
}

void Ashgrove_TilemapManager::OnGridBuilt() {
    if (FloorKeeper& floors = *FloorKeeper::Instance(); floors.hasShowMonsterCost) {
        SimpleDelayCall::AddDelay(Action{&floors, &FloorKeeper::ShowMonsterCost}, 1);
    }
}

void Ashgrove_TilemapManager::Update() {
    // A preview has its walls too, but must answer no taps.
    if (FloorKeeper::CurrentGrid().Get() == this) {
        BoardGrid::Update();
    }
}

TileTerrian Ashgrove_TilemapManager::GetOneWall(Cell cell) const {
    const std::string name = wallTilemap->TileName(Utils::GridToTilePosition(cell));
    // The numbers in the tile names must match the values of TileTerrian. A cell with another
    // name, or without a tile, counts as None.
    for (int kind = 0; kind <= static_cast<int>(TileTerrian::Terrian_5); ++kind) {
        if (name == "terrian_" + std::to_string(kind)) {
            return static_cast<TileTerrian>(kind);
        }
    }
    return TileTerrian::None;
}

void Ashgrove_TilemapManager::SetOneWall(Cell cell, TileTerrian terrian, bool refresh, bool save) {
    if (terrian == TileTerrian::None) {
        wallTilemap->ClearTile(Utils::GridToTilePosition(cell));
    }
    if (save) {
        // Recorded under the number of the current floor, so `save` suits only the grid in play.
        Ashgrove_SaveLoad::Instance()->SaveFloorWalls(FloorKeeper::Instance()->curFloorNum(), cell,
                                                      terrian);
    }
    if (refresh) {
        Refresh();
    }
}

bool Ashgrove_TilemapManager::ClearAroundWalls(TileTerrian terrian) {
    return ClearWalls(CellsAround(BoardHero::Instance()->grid()), terrian);
}

bool Ashgrove_TilemapManager::ClearAllWalls(TileTerrian terrian) {
    return ClearWalls(AllCells(), terrian);
}

bool Ashgrove_TilemapManager::ClearWalls(const std::vector<Cell>& cells, TileTerrian terrian) {
    bool cleared = false;
    for (const Cell cell : cells) {
        // Walls of other kinds stay. A single match makes the result true, which tells the tools
        // that they had an effect.
        if (GetOneWall(cell) == terrian) {
            SetOneWall(cell, TileTerrian::None, true, true);
            cleared = true;
        }
    }
    return cleared;
}

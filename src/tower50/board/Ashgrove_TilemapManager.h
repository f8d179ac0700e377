#pragma once

#include "tower/board/BoardGrid.h"
#include "tower50/board/TileTerrian.h"

/// The grid of one floor of the 50-floor tower, where monsters may be larger than a cell and
/// walls can be removed.
class Ashgrove_TilemapManager : public BoardGrid {
public:
    Ashgrove_TilemapManager();

    void Init() { FindWalls(); }

    /// Those of the four cells left of, right of, above and below `cell` that are on the board.
    static std::vector<Cell> CellsAround(Cell cell);
    /// Whether the cell is on the board and holds neither a wall nor an object.
    bool IsFree(Cell cell) const;
    /// A component of the object on a cell; none also off the board.
    template <class T>
    Handle<T> EntityAt(Cell cell) const {
        const Handle<Node> entity = Board::Contains(cell) ? GetGameTile(cell).Entity : nullptr;
        return entity ? entity->GetComponent<T>() : nullptr;
    }
    std::vector<Handle<Node>> GetAllEntities() const;

    TileTerrian GetOneWall(Cell cell) const;
    /// Only TileTerrian::None changes the board. `save` records it for the current floor.
    void SetOneWall(Cell cell, TileTerrian terrian, bool refresh, bool save);
    /// Both remove walls of one kind for good, and say whether there were any.
    bool ClearAroundWalls(TileTerrian terrian);
    bool ClearAllWalls(TileTerrian terrian);

protected:
    void Place(const std::string& group, Node& object, Cell cell) override;
    void OnGridBuilt() override;
    void Update() override;

private:
    bool ClearWalls(const std::vector<Cell>& cells, TileTerrian terrian);
};

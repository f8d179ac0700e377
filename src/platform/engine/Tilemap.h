#pragma once

#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"

#include <map>

/// A grid of pictures in the world, one unit a cell. Cell (x, y) reaches from (x, y) to
/// (x + 1, y + 1) in the map's own space.
class Tilemap : public Node {
public:
    struct Tile {
        Sprite sprite;
        std::string name;
    };

    /// The tile's name is the sprite's unless one is given.
    void SetTile(Cell cell, const Sprite& sprite, std::string name = "");
    void ClearTile(Cell cell);
    void ClearAllTiles();
    bool HasTile(Cell cell) const { return tiles_.contains(cell); }
    /// Empty where there is no tile.
    std::string TileName(Cell cell) const;
    const std::map<Cell, Tile>& Tiles() const { return tiles_; }

    Vec2 CellCenterWorld(Cell cell) const;
    Cell WorldToCell(Vec2 point) const;

    void SetAttribute(const Attribute& attribute) override;
    void ReadElement(const Element& element) override;
    void Draw(Painter& painter) const override;
    bool DrawsBeyondBounds() const override { return true; }

private:
    std::map<Cell, Tile> tiles_;
    /// Above 1, tiles overlap their neighbours, as soft edges need.
    float tileScale_ = 1;
};

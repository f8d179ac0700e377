/*
 * Keeps a sparse map from cells to pictures and paints the part of it that falls inside the
 * painter's clip. Tiles arrive from code through SetTile or from XML through ReadElement, which
 * ends in the same call. Each change to the map marks the stage invalid, which is what makes a
 * host draw it again. Draw walks the visible cells rather than the stored tiles, so its work
 * follows the visible area.
 */
#include "platform/engine/Tilemap.h"

#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/render/DecodedPictures.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds down before converting, so that (-0.5, 1.2) lies in cell (-1, 1); cutting off the
// fraction would put it in column 0.
Cell CellAt(Vec2 point) {
    return {RoundToInt(std::floor(point.x)), RoundToInt(std::floor(point.y))};
}

} // namespace

void Tilemap::SetTile(Cell cell, const Sprite& sprite, std::string name) {
    tiles_[cell] = {sprite, std::move(name)};
    DecodedPictures::PrepareForDrawing(sprite);
    Stage::Invalidate();
}

void Tilemap::ClearTile(Cell cell) {
    tiles_.erase(cell);
    Stage::Invalidate();
}

void Tilemap::ClearAllTiles() {
    tiles_.clear();
    Stage::Invalidate();
}

std::string Tilemap::TileName(Cell cell) const {
    const auto found = tiles_.find(cell);
    if (found == tiles_.end()) {
        return "";
    }
    return found->second.name.empty() ? found->second.sprite.Name() : found->second.name;
}

Vec2 Tilemap::CellCenterWorld(Cell cell) const {
    return LocalToWorld(cell.ToVec2() + Vec2{0.5F, 0.5F});
}

Cell Tilemap::WorldToCell(Vec2 point) const {
    return CellAt(WorldToLocal(point));
}

void Tilemap::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "tileScale") {
        tileScale_ = attribute.AsFloat();
    } else {
        Node::SetAttribute(attribute);
    }
}

void Tilemap::ReadElement(const Element& element) {
    SetTile({element.Int("x"), element.Int("y")}, Sprite::Load(element.Text("src")),
            element.Text("name"));
}

void Tilemap::Draw(Painter& painter) const {
    const PaintState& state = painter.State();
    // The clip's corners are taken back into the map's own space. A flipped axis can swap them,
    // hence the min and max below.
    const Vec2 a = state.transform.Unapply(state.clip.Origin());
    const Vec2 b = state.transform.Unapply(state.clip.Origin() + state.clip.Size());
    // What a tile gains on each side: a tileScale_ of 1.5 gives 0.25. The cell range widens by as
    // much, since a tile outside the clip can reach into it: with the clip's left edge at 3.1, the
    // walk starts at 2.85, in column 2, whose picture ends at 3.25.
    const float overlap = (tileScale_ - 1) / 2;
    const Cell low = CellAt({std::min(a.x, b.x) - overlap, std::min(a.y, b.y) - overlap});
    const Cell high = CellAt({std::max(a.x, b.x) + overlap, std::max(a.y, b.y) + overlap});
    // From the top row down, so that what overlaps stands in front of the row behind it.
    for (int y = high.y; y >= low.y; --y) {
        for (int x = low.x; x <= high.x; ++x) {
            const auto found = tiles_.find({x, y});
            if (found != tiles_.end() && found->second.sprite) {
                const Rect cell{static_cast<float>(x), static_cast<float>(y), 1, 1};
                painter.DrawTile(cell.Grown(overlap), found->second.sprite);
            }
        }
    }
}

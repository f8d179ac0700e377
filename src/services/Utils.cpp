/*
 * Stateless helpers for board coordinates, pictures, scrolling, digests and time. The board
 * functions come in pairs that undo each other for cell centres, and both pairs rest on the two
 * offsets below.
 */
#include "services/Utils.h"

#include "platform/base/Digest.h"
#include "platform/engine/Image.h"
#include "platform/net/HttpDate.h"
#include "platform/ui/ScrollView.h"
#include "services/BundleManager.h"

#include <cmath>

namespace Utils {
namespace {

constexpr Vec2 FIRST_CELL_CENTRE{-4.5F, -3.5F};
constexpr Cell FIRST_WALL_TILE{-5, -7};
constexpr Color GRAY_TINT = Color::Hex(0x666666, 0xCC);

} // namespace

Cell XYtoGrid(Vec2 pos) {
    // Position (0.5, 1.5) becomes (5, 5). Between centres the fraction is dropped, so 5.9 still
    // gives 5, and an offset of -0.5 gives 0, not -1.
    const Vec2 onBoard = pos - FIRST_CELL_CENTRE;
    return {static_cast<int>(onBoard.x), static_cast<int>(onBoard.y)};
}

Vec2 GridToXY(Cell grid) {
    return grid.ToVec2() + FIRST_CELL_CENTRE;
}

Cell GridToTilePosition(Cell grid) {
    // Cell (0, 0) is tile (-5, -7), and (10, 10) is tile (5, 3).
    return grid + FIRST_WALL_TILE;
}

Cell TilePositionToGrid(Cell tilePosition) {
    return tilePosition - FIRST_WALL_TILE;
}

void ChangeSprite(Node& go, const std::string& sprite, int index) {
    using Runekeep::BundleManager;
    // Any index but -1 goes to at(), so another negative number turns into a huge one and throws.
    ChangeSprite(go, index == -1 ? BundleManager::LoadSprite(sprite)
                                 : BundleManager::LoadSubSprites(sprite).at(
                                       static_cast<std::size_t>(index)));
}

void ChangeSprite(Node& go, const Sprite& sprite) {
    if (auto* image = dynamic_cast<Image*>(&go)) {
        image->SetSprite(sprite);
    }
}

void ImageToGray(Node& button) {
    button.SetTint(GRAY_TINT);
}

void ImageToColored(Node& button) {
    button.SetTint(Color::WHITE);
}

void ScrollSnapTo(ScrollView& scrollRect, const Node& target) {
    // The layout has to be current before the target is measured.
    scrollRect.UpdateLayout();
    const float fromLeftEdge = scrollRect.WorldToLocal(target.WorldBounds().Origin()).x;
    // The distance is relative to the view: scrolled to 200 with the target 150 right of the edge,
    // the new position is 350.
    scrollRect.ScrollTo(scrollRect.ScrollPosition() + fromLeftEdge);
}

std::string MD5Encrypt(std::string_view strToEncrypt) {
    return MD5EncryptByBytes(strToEncrypt);
}

std::string MD5EncryptByBytes(std::string_view bytes) {
    return Digest::Md5(bytes);
}

std::int64_t GetTimeStamp(DateTime current) {
    // A time 10.5 seconds in gives 10, and 11.5 gives 12.
    return std::llrint(current.SecondsSince({}));
}

std::int64_t GMT2TimeStamp(const std::string& gmt) {
    return ParseHttpDate(gmt);
}

} // namespace Utils

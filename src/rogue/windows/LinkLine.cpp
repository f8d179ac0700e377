/*
 * Draws a row of dots between two nodes. Join sizes this node to the box that the two points span
 * and stores them relative to its corner, and Draw spaces the dots between them.
 */
#include "rogue/windows/LinkLine.h"

#include "platform/engine/Stage.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace Deepward {
namespace {

constexpr float DOT = 6;
constexpr float DOT_SPACING = 13;

} // namespace

void LinkLine::Join(const Node& from, const Node& to) {
    // Needs a parent, to whose space both points are converted.
    const Vec2 a = Parent()->WorldToLocal(from.WorldPosition());
    const Vec2 b = Parent()->WorldToLocal(to.WorldPosition());
    const Vec2 corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    SetPosition(corner);
    SetSize({std::abs(a.x - b.x), std::abs(a.y - b.y)});
    start_ = a - corner;
    end_ = b - corner;
}

void LinkLine::ShowTaken() {
    taken_ = true;
    Stage::Invalidate();
}

void LinkLine::Draw(Painter& painter) const {
    const Color ink = taken_ ? Color::Hex(0xFF0000) : Color::BLACK;
    const BoxStyle style{.top = ink, .bottom = ink, .radius = DOT / 2};
    // At length 130 there are 10 gaps and dots 1 to 9, so both ends stay bare.
    const float gaps = std::round((end_ - start_).Length() / DOT_SPACING);
    for (float dot = 1; dot < gaps; ++dot) {
        const Vec2 centre = Lerp(start_, end_, dot / gaps);
        painter.DrawBox(Rect{centre.x, centre.y, 0, 0}.Grown(DOT / 2), style);
    }
}

} // namespace Deepward

#pragma once

namespace Deepward {

/// Along one axis, where a board may lie in its viewport: it slides until an edge comes into view,
/// can be pulled a little further, and springs back. A board that fits stays centred.
class BoardAxis {
public:
    BoardAxis() = default;
    BoardAxis(float board, float viewport);

    /// The position that comes closest to centring a cell, given where it starts on the board.
    float Centring(float cellStart, float cellLength) const;
    float Dragged(float position, float delta) const;
    float SprungBack(float position, float seconds) const;

private:
    float viewport_ = 0;
    float min_ = 0;
    float max_ = 0;
};

} // namespace Deepward

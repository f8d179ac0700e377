#pragma once

namespace Deepward {

/// The kinds of place on a world map.
enum class PointType {
    Undefined = 0,
    Battle = 1,
    Bar = 2,
    Shop = 3,
    Cemetery = 4,
    Portal = 5,
    Seal = 6,
    City = 7,
    Arena = 8,
    Boss = 9,
    Selectable = 10,
    Tree = 11,
};

} // namespace Deepward

#pragma once

/// The kinds of wall in the 50-floor tower, whose tiles are named "terrian_0" to "terrian_5".
enum class TileTerrian {
    Terrian_0,
    /// Brick, which falls to the pickaxe and the earthquake scroll.
    Terrian_1,
    Terrian_2,
    Terrian_3,
    /// Lava, which the ice badge cools.
    Terrian_4,
    Terrian_5,
    None = 99,
};

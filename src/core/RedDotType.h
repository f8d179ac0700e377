#pragma once

namespace Deepward {

/// The kinds of thing that can be new to the player.
enum class RedDotType { Item = 1, Good = 2, Build = 3, Craft = 4, Blueprint = 5, Armament = 6 };

} // namespace Deepward

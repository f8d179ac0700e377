#pragma once

namespace Deepward {

/// The equipment slot that an armament fits.
enum class ArmamentType {
    Weapon = 1,
    Armor = 2,
    Cloak = 3,
};

} // namespace Deepward

#pragma once

namespace Deepward {

/// The quality that an armament is forged with.
enum class ArmamentQualityEnum {
    Normal = 1,
    Rare = 2,
    Epic = 3,
    Legend = 4,
    Ancient = 5,
};

} // namespace Deepward

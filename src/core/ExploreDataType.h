#pragma once

namespace Deepward {

/// The lists that the expedition party keeps. The numbers are saved.
enum class ExploreDataType { Carry = 1, Team = 2, Drop = 3, Dead = 4, Good = 5, Hero = 6 };

} // namespace Deepward

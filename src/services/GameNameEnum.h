#pragma once

/// The texts that `GlobalData::game` holds.
namespace GameNameEnum {

inline constexpr const char* None = "";
inline constexpr const char* Runekeep50 = "50";
inline constexpr const char* Runekeep24 = "24";
inline constexpr const char* Deepward = "Deepward";

} // namespace GameNameEnum

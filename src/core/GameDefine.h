#pragma once

#include <string>

/// The main game's screen, grid and resource addresses.
namespace Deepward::GameDefine {

/// Base address of the resource CDN, ending in a slash. It starts as a folder of the game service,
/// whose configuration may name another.
inline std::string RES_CDN_PATH;
inline constexpr char RES_CDN_FOLDER[] = "gameres/Deepward/";

/// The players' chat group, as the game service names it; empty until it has.
inline std::string QQGroupStr;
/// The group that a player whose save fails to load is sent to: a setting of the build.
extern const char* const SUPPORT_GROUP_NUMBER;

inline constexpr int screenWidth = 720;
inline constexpr int screenHeight = 1280;

inline constexpr char DBPath[] = "DB";

/// The size of a map cell in world units, and the seconds a step takes.
inline constexpr float GridWidth = 1;
inline constexpr float GridHeight = 1;
inline constexpr float MoveTime = 0.3F;

} // namespace Deepward::GameDefine

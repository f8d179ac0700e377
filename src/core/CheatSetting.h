#pragma once

#include <array>

/// The developer switches, all off in a build for players. Read them through CheatManager.
namespace Deepward::CheatSetting {

inline constexpr bool SKIP_TUTORIAL_MODE = false;
inline constexpr bool VERSION_TEST_MODE = false;
inline constexpr bool CHEAT_MODE = false;
inline constexpr bool CONSTRUCT_FREE = false;
inline constexpr bool PURCHASE_FREE = false;
inline constexpr bool RECUIT_FREE = false;
inline constexpr bool FOOD_FREE = false;
inline constexpr bool POINT_UNLOCK_FREE = false;
inline constexpr bool ARENA_NO_COOLDOWN = false;
inline constexpr bool BATTLE_TEST_MODE = false;
inline constexpr bool BATTLE_ESCAPE_TO_WIN = false;
inline constexpr bool BATTLE_ESCAPE_TO_DIE = false;
inline constexpr bool BATTLE_CUSTOMIZED_TEAM = false;
inline constexpr bool OFFLINE_PRODUCE_TEST_MODE = false;

// What OFFLINE_PRODUCE_TEST_MODE puts in place of the real limits.
inline constexpr int TEST_MIN_OFFLINE_PRODUCE_DURATION = 0;
inline constexpr int TEST_MAX_OFFLINE_PRODUCE_DURATION = 1;
inline constexpr int TEST_PRODUCE_INTERVAL = 100;

// The line-ups of BATTLE_CUSTOMIZED_TEAM.
inline constexpr std::array allies = {10065, 10065, 10065, 10065, 10065, 10020};
inline constexpr std::array enemies = {11355};

} // namespace Deepward::CheatSetting

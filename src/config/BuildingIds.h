#pragma once

/// The buildings that the rules know by id, named after what each one opens.
namespace Deepward::BuildingIds {

inline constexpr int FIRST_HOUSE = 20001;
inline constexpr int WAREHOUSE = 20045;
inline constexpr int WORKER_ALLOCATION = 20046;
inline constexpr int MARKET = 20047;
inline constexpr int CRAFTING = 20048;
inline constexpr int EXPEDITION = 20050;
inline constexpr int TRAINING = 20051;
inline constexpr int TEMPLE = 20058;
inline constexpr int WORLD_BOSS = 20068;
inline constexpr int FORGE = 20069;
inline constexpr int ROLE = 20070;
inline constexpr int SEARCH = 20071;
inline constexpr int ARENA = 20072;
inline constexpr int TRIAL = 20073;

} // namespace Deepward::BuildingIds

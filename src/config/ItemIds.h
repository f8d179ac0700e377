#pragma once

/// The items that the rules know by id.
namespace Deepward::ItemIds {

inline constexpr int GEM = 30000;
inline constexpr int COIN = 30001;
inline constexpr int FOOD = 30006;
inline constexpr int STRENGTHEN_MATERIAL = 30017;
inline constexpr int REVIVE_MATERIAL = 30018;
inline constexpr int BURY_REWARD = 30021;
inline constexpr int ENERGY = 30027;
inline constexpr int RETURN_SCROLL = 36060;

} // namespace Deepward::ItemIds

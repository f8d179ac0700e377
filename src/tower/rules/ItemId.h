#pragma once

/// The items of the towers that code knows. Negative ids act at once and never reach the bag.
namespace ItemId {

constexpr int YELLOW_KEY = 10001;
constexpr int BLUE_KEY = 10002;
constexpr int RED_KEY = 10003;
constexpr int KEY_BUNDLE = 10006;
constexpr int FLIGHT_TOOL = 10013;
constexpr int HANDBOOK = 10025;
constexpr int FIRST_SWORD = 10042;
constexpr int RESCUE_SWORD = 10043;
constexpr int NINTH_FLOOR_SWORD = 10044;
constexpr int TRADED_SWORD = 10045;
constexpr int FIRST_SHIELD = 10047;
constexpr int RESCUE_SHIELD = 10048;
constexpr int ELEVENTH_FLOOR_SHIELD = 10049;
constexpr int TRADED_SHIELD = 10050;

constexpr int CROSS = -1;
constexpr int HOLY_WATER = -2;
constexpr int MOIL = -3;
constexpr int FIRE_GOBLET = -4;
constexpr int HEART_GOBLET = -5;

constexpr int KEYS[] = {YELLOW_KEY, BLUE_KEY, RED_KEY};

constexpr bool IsKey(int id) {
    return id >= YELLOW_KEY && id <= RED_KEY;
}

} // namespace ItemId

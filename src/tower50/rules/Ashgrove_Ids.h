#pragma once

/// The items of the 50-floor tower that code knows by id.
namespace Ashgrove_ItemId {

constexpr int YELLOW_KEY = 10001;
constexpr int BLUE_KEY = 10002;
constexpr int RED_KEY = 10003;
constexpr int MAGIC_KEY = 10006;
constexpr int HANDBOOK = 10011;
constexpr int NOTEPAD = 10012;
constexpr int LUCKY_COIN = 10014;
constexpr int PICKAXE = 10015;
constexpr int ICE_BADGE = 10017;
constexpr int EARTHQUAKE_SCROLL = 10018;
constexpr int SYMMETRIC_FLYER = 10019;
constexpr int DOWN_FLYER = 10020;
constexpr int UP_FLYER = 10021;
constexpr int CROSS = 10022;
constexpr int BOMB = 10023;
constexpr int DRAGON_DAGGER = 10025;
constexpr int HOLY_WATER = 10041;
constexpr int IRON_SWORD = 10042;
constexpr int SILVER_SWORD = 10043;
constexpr int KNIGHT_SWORD = 10044;
constexpr int HOLY_SWORD = 10045;
constexpr int SACRED_SWORD = 10046;
constexpr int IRON_SHIELD = 10047;
constexpr int SILVER_SHIELD = 10048;
constexpr int KNIGHT_SHIELD = 10049;
constexpr int HOLY_SHIELD = 10050;
/// Also wards off magic and squeezes.
constexpr int SACRED_SHIELD = 10051;
constexpr int FLOOR_FLYER = 10052;

} // namespace Ashgrove_ItemId

/// The monsters of the 50-floor tower that code knows by id.
namespace Ashgrove_MonsterId {

constexpr int DRAGON = 20001;
constexpr int VAMPIRE = 20008;
constexpr int FIRST_BOSS = 20011;
constexpr int ORC = 20013;
constexpr int ORC_WARRIOR = 20014;
constexpr int KNIGHT_CAPTAIN = 20026;
constexpr int SEALED_LORD = 20049;
constexpr int MAGIC_GUARD = 20050;
constexpr int BOMB_PROOF = 20051;
constexpr int FINAL_LORD = 20057;
constexpr int HARD_LORD = 20058;
constexpr int ULTIMATE_LORD = 20059;

} // namespace Ashgrove_MonsterId

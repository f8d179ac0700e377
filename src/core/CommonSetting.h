/*
 * Gathers the numbers and texts that other code reads by name. Scalars, short texts and the chat
 * array are inline constexpr, so including files share them as compile-time values. The maps and
 * help texts are only declared here and have a single definition in a source file.
 */
#pragma once

#include "config/ArmamentType.h"
#include "core/TutorialMapEnum.h"
#include "platform/base/Geometry.h"

#include <array>
#include <map>

/// The main game's tuning values and fixed texts. Times are in seconds.
namespace Deepward::CommonSetting {

// The screen and gestures.
inline constexpr Vec2 STANDARD_RESOLUTION_RATIO = {720, 1280};
inline constexpr float SWIPE_GESTURE_ACTION_DISTANCE = 100;
inline constexpr float LONG_PRESS_GESTURE_INTERVAL = 0.05F;
inline constexpr float LONG_PRESS_GESTURE_TRIGGER = 0.25F;
inline constexpr float LONG_PRESS_GESTURE_HOLD_RANGE_RADIUS = 25;

// The message log, tips and stories.
inline constexpr int MSG_LIST_CAPACITY = 10;
inline constexpr float TIP_POPUP_INTERVAL = 0.7F;
// Longer than TIP_POPUP_INTERVAL, so tips can overlap: ones started at 0, 0.7 and 1.4 seconds are
// all alive until the first ends at 1.5.
inline constexpr float TIP_POPUP_LIFETIME = 1.5F;
inline constexpr float TIP_POPUP_TRANSPARENCY_DURATION = 0.25F;
inline constexpr float STORY_POPUP_INTERVAL = 1;
inline constexpr Vec2 TIP_POPUUP_DIRECTION = {0, 50};

// Battles, and the numbers that jump out of a fighter.
inline constexpr float JUMP_LIFETIME = 0.8F;
inline constexpr float JUMP_TRANSPARENCY_DURATION = 0.2F;
inline constexpr float JUMP_CONTINUOUS_OFFSET = 50;
// Shorter than JUMP_LIFETIME: numbers started at 0, 0.3 and 0.6 seconds are all alive until 0.8.
inline constexpr float JUMP_INTERVAL = 0.3F;
inline constexpr float COUNTDOWN_TO_ESCAPE = 3;
inline constexpr Vec2 JUMP_DIRECTION = {0, 100};
inline constexpr Vec2 ATTACK_TRANSITION_MAX_OFFSET = {80, 50};

// Production and energy.
inline constexpr float MIN_OFFLINE_PRODUCE_DURATION = 180;
inline constexpr float GATHER_INTERVAL = 15;
inline constexpr float IMMULATE_INTERVAL = 1;
inline constexpr float ENERGY_RECOVER_INTERVAL_SEC = 360;
inline constexpr int OFFLINE_PRODUCE_INCREACE_GEM_SHOP_ID = 20222;
inline constexpr int OFFLINE_PRODUCE_OVERFLOW_MULTIPLIER = 1;
// GuideManager also grants this amount once, when the energy guide starts.
inline constexpr int ENERGY_LIMIT = 180;
inline constexpr int ENERGY_COST_TO_RESET_ROLE_ALLOCATABLE_POINT = 40;
inline constexpr int WORKER_ALLOCATION_PLAN_COUNT = 3;

// Maps and the party.
inline constexpr int RETURN_CITY_GEM_COST = 15;
inline constexpr int MAP_CITY_VIEWSIGHT = 2;
inline constexpr int DEATH_MARCH_DISTANCE = 4;
inline constexpr int SPECIAL_MAP_ID = 97;
// A float, so that dividing a whole number by it keeps the fraction: 25 gives 2.5, not 2.
inline constexpr float HUNTER_DIVISOR = 10;
inline constexpr float MAP_TRANSITION_DURATION = 1;
// A std::map cannot be a constexpr variable. It is built during start-up, so static initialisers
// in other source files must not count on it being filled.
extern const std::map<TutorialMapEnum, int> TUTORIAL_MAP_ID;

// Armaments.
inline constexpr int EQUIPED_ARMAMENT_SUIT_COUNT = 3;
/// The map that opens a secondary slot.
extern const std::map<ArmamentType, int> SECONDARY_ARMAMENT_EQUIPMENT_MAP_CONDITION;

// Prices that mark a gift as paid by watching a video, or as free.
inline constexpr int GIFT_PRICE_REFER_TO_AD_GEM = -2;
// Both markers are negative, so no real price collides with them. Compare a price with them before
// charging or adding it up.
inline constexpr int GIFT_PRICE_REFER_TO_FREE_GEM = -1;

inline constexpr char STRING_JUMP_MISS[] = "Miss";
inline constexpr char STRING_LACK_OF_ITEM[] = "所需物品不足";
inline constexpr char STRING_CARRY_NOT_READY[] = "必须携带干粮才能出发，请分配农夫进行生产";
inline constexpr char STRING_TEAM_NOT_READY[] = "你的队伍必须至少有一名英雄！请在训练营招募";
inline constexpr char STRING_TEAM_NUM_REACH_LIMIT[] = "队伍人数已满";
// The text ends with "steps left", so a number has to follow it.
inline constexpr char STRING_DEATH_MARCH[] = "队伍正在挨饿，剩余步数";
inline constexpr char STRING_COLLECT_POINT_UNLEAVABLE[] = "请拾取重要物品";
inline constexpr char STRING_ESCAPE_SUCCESS[] = "你刚刚从战场逃离了";
inline constexpr char STRING_BAG_CARRY_OVERFLOW[] = "你的背包满了，请先整理背包";
inline constexpr char STRING_UNLOGIN[] = "请先在主页面登录账号";

// The array takes its length from the list, so a line added here changes size() for code that
// walks it.
inline constexpr std::array TUTORIAL_DRAGONFLY_CHATS = {
    "勇士，你终于来了……",
    "这是作者的新游戏……我遭遇了新的危险",
    "需要你来拯救……",
    "这一切就依靠你了……",
};
inline constexpr char TUTORIAL_DRAGONFLY_CHAT_REPEAT[] = "快上去吧......";

// The help texts.
extern const char* const INTRODUCTORY_BOSS;
// Without extern, a const at namespace scope would be private to each source file and need its
// value here.
extern const char* const INTRODUCTORY_ENGAGE;
extern const char* const INTRODUCTORY_BATTLE;
extern const char* const INTRODUCTORY_CLOUD_ARCHIVE;
extern const char* const INTRODUCTORY_ARMAMENT;

} // namespace Deepward::CommonSetting

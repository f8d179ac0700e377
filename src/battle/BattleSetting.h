#pragma once

#include "config/BuffKind.h"

/// The constants of the battle rules. Times are in seconds.
namespace Deepward::BattleSetting {

/// A fighter acts every this / speed seconds.
inline constexpr float BASE_ACTION_INTERVAL = 100;
inline constexpr float BUFF_ACTIVE_INTERVAL = 1;
/// The monster dodge at which every second blow misses.
inline constexpr float BASE_MOSTER_DODGE = 4;
inline constexpr float PLAYER_DODGE_DIVISOR = 10;
inline constexpr float PLAYER_ACCURACY_DIVISOR = 10;
inline constexpr float BREAD_INTERVAL = 2;
/// The unit of the skill table's intervals and durations.
inline constexpr float BASE_TIME = 0.1F;

inline constexpr int BASE_BLEED_BUFF_ID = static_cast<int>(BuffKind::Bleed);
inline constexpr int BASE_WEAKEN_BUFF_ID = static_cast<int>(BuffKind::Weaken);
inline constexpr int BASE_CURE_BUFF_ID = static_cast<int>(BuffKind::Cure);
inline constexpr int BASE_GID_BUFF_ID = static_cast<int>(BuffKind::Gid);
inline constexpr int BASE_FREEZE_BUFF_ID = static_cast<int>(BuffKind::Freeze);
inline constexpr int BASE_SHIELD_BUFF_ID = static_cast<int>(BuffKind::Shield);
inline constexpr int BASE_REVIVE_BUFF_ID = static_cast<int>(BuffKind::Revive);
inline constexpr int BASE_PURIFY_BUFF_ID = static_cast<int>(BuffKind::Purify);
inline constexpr int BASE_DODGE_BUFF_ID = static_cast<int>(BuffKind::Dodge);
inline constexpr int BASE_SLOW_BUFF_ID = static_cast<int>(BuffKind::Slow);
inline constexpr int BASE_RAGE_BUFF_ID = static_cast<int>(BuffKind::Rage);

inline constexpr char BREAD_TRANSITION_NAME[] = "CureAllyMovieClip";
/// So many healers get in each other's way, and heal only this share.
inline constexpr int OVERTREATMENT_CONDITION = 3;
inline constexpr float OVERTREATMENT_MUTILIPER = 0.25F;
inline constexpr int MIN_SPEED = 10;

// The hero table's skill types.
inline constexpr int SKILL_TYPE_ATTACK = 1;
inline constexpr int SKILL_TYPE_HEAL = 2;

/// The point where only the damage dealt counts, and a defeat is rewarded too.
inline constexpr int DAMAGE_TRIAL_POINT_ID = 713;

} // namespace Deepward::BattleSetting

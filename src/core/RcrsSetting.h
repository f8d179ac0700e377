/*
 * Holds constants that name pictures, sounds and interface components, along with the colours and
 * small tables that go with them. Some texts are complete addresses, some are prefixes that end in
 * a slash, and the rest are bare names that need a folder or a package in front. Tables indexed by
 * a level or grade keep an empty text at index 0, so the level itself serves as the index. The
 * maps and the two path functions are defined in the source file; everything else is a
 * compile-time constant.
 */
#pragma once

#include "config/ArmamentQualityEnum.h"
#include "config/ArmamentType.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

/// The names of the main game's pictures and sounds, and its colours.
namespace Deepward::RcrsSetting {

// A complete address, unlike the bare name of DEFAULT_MONSTER_URL below, so it must not be given a
// package prefix.
inline constexpr char DEFAULT_ITEM_URL[] = "ui://askus2z5kqi08z";
inline constexpr char DEFAULT_MONSTER_URL[] = "moster_01";
inline constexpr char ICON_TYPE_2_SUFFIX[] = "_02";
inline constexpr char FOLDER_ENEMIES[] = "Enemies/";
// The slash at the end belongs to the prefix, so a name can be appended as it is.
inline constexpr char FGUI_PACKAGE_CITY_PROFIX[] = "ui://City/";
inline constexpr char FGUI_PACKAGE_ICON_PROFIX[] = "ui://Icon/";
// This and COMPARE_DOWN_ICON already contain FGUI_PACKAGE_ICON_PROFIX; adding it again would
// double the package part.
inline constexpr char COMPARE_UP_ICON[] = "ui://Icon/shangsheng";
inline constexpr char COMPARE_DOWN_ICON[] = "ui://Icon/xiajiang";

inline constexpr Color COLOR_WHITE = Color::WHITE;
inline constexpr Color COLOR_BLACK = Color::BLACK;
inline constexpr Color COLOR_LACK_RED = {198, 0, 0};
inline constexpr Color COLOR_BATTLE_RED = {255, 0, 0};
inline constexpr Color COLOR_BATTLE_GREEN = {0, 255, 0};

// The world map.
inline constexpr Vec2 POINT_NAME_IMG_POS_OFFSET = {0, -0.3F};
inline constexpr char FOG_IMG_NAME[] = "mist";
inline constexpr char HALF_FOG_IMG_NAME[] = "mist1";
// The tutorial's two fog names are those of the world map with "long" in front, and need to be
// kept as a pair in the same way.
inline constexpr char TUTORIAL_FOG_IMG_NAME[] = "longmist";
inline constexpr char TUTORIAL_HALF_FOG_IMG_NAME[] = "longmist1";
// TutorialAudioPath puts this before the whole common path, so a change here also moves the
// tutorial's sounds.
inline constexpr char TUTORIAL_PROFIX[] = "Tutorial/";
inline constexpr std::array YELLOW_POINT_NAME_MAP = {3, 7, 13};
/// By terrain grade; the empty name draws nothing.
inline constexpr std::array VELK_TERRAIN_NAME = {"", "terrian_5", "terrian_1"};
// One entry, so 0 is the only valid index.
inline constexpr std::array TUTORIAL_TERRAIN_NAMES = {"map1_3"};

// The banners of the point windows.
inline constexpr char BATTLE_BANNER[] = "banner_06";
inline constexpr char CAPTURE_BANNER[] = "banner_07";
inline constexpr char CEMETERY_BANNER[] = "banner_08";
inline constexpr char PORTAL_BANNER[] = "banner_09";
inline constexpr char DANGER_BANNER[] = "banner_05";
inline constexpr char SHOP_BANNER[] = "banner_01";
// The same picture as BATTLE_BANNER; a new picture for one of them leaves the other as it is.
inline constexpr char ARENA_BANNER[] = "banner_06";

// The marks of the full map.
inline constexpr char MAP_MARK_PLAYER[] = "wanjia";
inline constexpr char MAP_MARK_CITY[] = "zhucheng";
inline constexpr char MAP_MARK_SHOP[] = "shiji";
inline constexpr char MAP_MARK_BAR[] = "yizhan";
inline constexpr char MAP_MARK_BATTLE[] = "yingdi";
inline constexpr char MAP_MARK_CAPTURE[] = "zhanling";
inline constexpr char MAP_MARK_ARENA[] = "jingjic";
inline constexpr char MAP_MARK_PORTAL[] = "chuansong";
inline constexpr char MAP_MARK_BOSS[] = "shouling";

inline constexpr char TRANSITION_CITY_BG_IMG[] = "Loading";
inline constexpr char TRANSITION_WORLD_BG_IMG[] = "zhuanchang";

// Badges by hero level, which starts at 1.
inline constexpr std::array HERO_LEVEL_IMG = {"",        "star_01", "star_02", "star_03",
                                              "star_04", "star_05", "star_06"};
// Level 3 gives "star_03_type_2". Levels 1 and 2 use the same names as HERO_LEVEL_IMG, and the
// separate pictures start at 3. Valid levels are 1 to 6, which operator[] does not check.
inline constexpr std::array HERO_LEVEL_IMG_TYPE_2 = {"",
                                                     "star_01",
                                                     "star_02",
                                                     "star_03_type_2",
                                                     "star_04_type_2",
                                                     "star_05_type_2",
                                                     "star_06_type_2"};

// Music and sounds. Those named after Velk lie in the tutorial's folder.
inline constexpr char AUDIO_PROFIX[] = "Audios/";
// Clip names carry no folder; AudioPath turns this one into Audios/music_main.
inline constexpr char BGM_CITY[] = "music_main";
inline constexpr char BGM_WORLD[] = "bg";
inline constexpr char BGM_BATTLE[] = "combat";
inline constexpr char BGM_BOSS_UI[] = "WBinter";
inline constexpr char BGM_BOSS_BATTLE[] = "WBbattle";
// The same clip name as BGM_WORLD. Only the folder tells them apart: Audios/bg for the world and
// Tutorial/Audios/bg for the tutorial.
inline constexpr char BGM_VELK[] = "bg";
inline constexpr char AUDIO_BUTTON_COMMON[] = "button";
inline constexpr char AUDIO_BUTTON_GATHER[] = "gather";
inline constexpr char AUDIO_BUTTON_IMMULATE[] = "chest_open";
inline constexpr char AUDIO_BATTLE_BREAD[] = "dice_hp";
inline constexpr char AUDIO_BATTLE_DEAD_PLAYER[] = "player_death";
inline constexpr char AUDIO_BATTLE_DEAD_ENEMY[] = "moster_death";
inline constexpr char AUDIO_ATTACK_PLAYER[] = "player_hit";
inline constexpr char AUDIO_ATTACK_ENEMY[] = "moster_hit";
inline constexpr char AUDIO_ARMAMENT_DISASSEMBLE[] = "chaijie";
inline constexpr char AUDIO_ARMAMENT_FORGING[] = "Forge_loop";
inline constexpr char AUDIO_ARMAMENT_NEW[] = "foger_success";
inline constexpr char AUDIO_VELK_DOOR[] = "door";
inline constexpr char AUDIO_VELK_CHAT[] = "HighVoice";
// Already includes the common folder, so passing it through AudioPath would give
// Audios/Audios/BuffAudios/.
inline constexpr char AUDIO_BUFF_PROFIX[] = "Audios/BuffAudios/";
inline constexpr char AUDIO_BUFF_FREEZE[] = "dongjie";
inline constexpr char AUDIO_BUFF_REVIVE[] = "fuhuo";
inline constexpr char AUDIO_BUFF_SHIELD[] = "hudun";
inline constexpr char AUDIO_BUFF_GID[] = "jianta";
inline constexpr char AUDIO_BUFF_BURN[] = "zhuoshao";

/// The path of a clip of the common or of the tutorial's sound folder.
std::string AudioPath(std::string_view name);
// The name is only read during the call, and the result is a string of its own.
std::string TutorialAudioPath(std::string_view name);

// Armaments.
extern const std::map<ArmamentQualityEnum, Color> QUALITY_COLOR_RGB;
// A std::map is filled at program start, not at compile time, so no other static object's
// constructor should read these tables. Being const they offer no operator[]; at() throws for a
// quality without an entry.
extern const std::map<ArmamentQualityEnum, std::string> QUALITY_COLOR_HEX;
/// The icons of the empty slots.
extern const std::map<ArmamentType, std::string> ARMAMENT_TYPE_LOWER_BOX_DEFAULT_URL;
// One name for the upper box, where the lower box has one for each ArmamentType.
inline constexpr char ARMAMENT_TYPE_UPPER_BOX_DEFAULT_URL[] = "lv";
inline constexpr char ARMAMENT_TYPE_UPPER_BOX_LOCK_URL[] = "suo";
/// Components of the package "City" by strengthen level; level 0 has none.
inline constexpr std::array ARMAMENT_STRENGTHEN_LEVEL_URL = {"",
                                                             "ArmamentLevel1Com",
                                                             "ArmamentLevel2Com",
                                                             "ArmamentLevel3Com",
                                                             "ArmamentLevel4Com",
                                                             "ArmamentLevel5Com"};

} // namespace Deepward::RcrsSetting

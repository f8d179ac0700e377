/*
 * Defines the armament tables that the header declares, and joins the folders of sounds to clip
 * names. The tutorial's path is the common path with one more folder in front.
 */
#include "core/RcrsSetting.h"

namespace Deepward::RcrsSetting {

// The same five colours as in QUALITY_COLOR_HEX, here as channels; a change to one table has to be
// made in both.
const std::map<ArmamentQualityEnum, Color> QUALITY_COLOR_RGB = {
    {ArmamentQualityEnum::Normal, {176, 176, 176}}, {ArmamentQualityEnum::Rare, {45, 105, 195}},
    {ArmamentQualityEnum::Epic, {159, 29, 201}},    {ArmamentQualityEnum::Legend, {217, 149, 30}},
    {ArmamentQualityEnum::Ancient, {217, 30, 30}},
};

const std::map<ArmamentQualityEnum, std::string> QUALITY_COLOR_HEX = {
    {ArmamentQualityEnum::Normal, "#B0B0B0"},  {ArmamentQualityEnum::Rare, "#2d69c3"},
    {ArmamentQualityEnum::Epic, "#9f1dc9"},    {ArmamentQualityEnum::Legend, "#d9951e"},
    {ArmamentQualityEnum::Ancient, "#d91e1e"},
};

const std::map<ArmamentType, std::string> ARMAMENT_TYPE_LOWER_BOX_DEFAULT_URL = {
    {ArmamentType::Weapon, "wuqi"},
    {ArmamentType::Armor, "kaijia"},
    {ArmamentType::Cloak, "pifeng"},
};

std::string AudioPath(std::string_view name) {
    return AUDIO_PROFIX + std::string(name);
}

std::string TutorialAudioPath(std::string_view name) {
    // For "door" this gives Tutorial/Audios/door.
    return TUTORIAL_PROFIX + AudioPath(name);
}

} // namespace Deepward::RcrsSetting

/*
 * Builds picture addresses by joining prefixes, folders and suffixes to a name from a table.
 * IconUrl and CityPictureUrl turn an empty name into the bare prefix, while the other functions
 * fall back on a default picture.
 */
#include "config/PictureUrl.h"

#include "core/GameDefine.h"
#include "core/RcrsSetting.h"

namespace Deepward {

std::string IconUrl(std::string_view name) {
    return std::string(RcrsSetting::FGUI_PACKAGE_ICON_PROFIX).append(name);
}

std::string IconUrlOrDefault(std::string_view name) {
    return name.empty() ? std::string(RcrsSetting::DEFAULT_ITEM_URL) : IconUrl(name);
}

std::string SecondStyleIconUrlOrDefault(std::string_view name) {
    // The suffix goes on named icons only; the default address stays unchanged.
    return IconUrlOrDefault(name).append(name.empty() ? "" : RcrsSetting::ICON_TYPE_2_SUFFIX);
}

std::string CityPictureUrl(std::string_view name) {
    return std::string(RcrsSetting::FGUI_PACKAGE_CITY_PROFIX).append(name);
}

std::string PortraitUrl(std::string_view name) {
    return std::string(GameDefine::RES_CDN_PATH)
        .append(RcrsSetting::FOLDER_ENEMIES)
        .append(name.empty() ? RcrsSetting::DEFAULT_MONSTER_URL : name)
        .append(".png");
}

} // namespace Deepward

/*
 * Turns a save's fields and a slot's file name into the Chinese text shown to the player, with a
 * default label for values it does not recognise.
 */
#include "menu/SaveLabels.h"

#include "platform/base/Strings.h"
#include "tower/MapManager.h"

#include <fmt/core.h>

namespace {

constexpr std::pair<const char*, const char*> MODES[] = {{"easy", " 简单模式"},
                                                         {"ancient", " 上古模式"},
                                                         {"magic", " 魔改模式"},
                                                         {"difficult", " 困难模式"}};

// The labels begin with a space because Game appends them directly to the tower's name. An empty
// or unknown mode gets the classic label.
const char* ModeLabel(const std::string& difficult) {
    for (const auto& [mode, label] : MODES) {
        if (difficult == mode) {
            return label;
        }
    }
    return " 经典模式";
}

} // namespace

std::string SaveLabels::Game(const SaveInfo& save) {
    return std::string(save.game == "50" ? "晶阁50层" : "晶阁24层") + ModeLabel(save.difficult);
}

std::string SaveLabels::Floor(const SaveInfo& save) {
    return save.game == "50" ? fmt::format("第{}层", save.floorNum)
                             : MapManager::FloorLabel(save.floorNum);
}

std::string SaveLabels::Slot(const std::string& file) {
    if (file == "autosave") {
        return "自动存档";
    }
    // "save3" becomes "#3". The autosave and fast saves are picked out first, since their names
    // contain "save" too.
    return file.starts_with("fastsave") ? "快速存档" : "#" + Strings::Replace(file, "save", "");
}

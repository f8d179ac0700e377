#pragma once

#include "platform/base/DateTime.h"

#include <string>

/// The summary of a saved game of either tower.
struct SaveInfo {
    int level = 0;
    int floorNum = 0;
    int HP = 0;
    int ATK = 0;
    int DEF = 0;
    DateTime timestamp;
    std::string saveName;
    std::string game;
    std::string difficult;
    /// The file is there but cannot be read; nothing else here means anything.
    bool damaged = false;
};

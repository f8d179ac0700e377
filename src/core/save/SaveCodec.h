#pragma once

#include "core/save/SaveStruct.h"
#include "platform/storage/SaveData.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Deepward {

/// A record that a version above the game's wrote or last ran. The game does not start on it, and
/// no copy replaces it: its version may save what this one cannot tell from damage.
struct NewerSaveError : std::runtime_error {
    explicit NewerSaveError(const std::string& version)
        : runtime_error("the save is of the newer version " + version), saveVersion(version) {}

    std::string saveVersion;
};

/// How the record is laid out in a save file. The layout knows the maps and armaments of the
/// folders above this one, so the application supplies it.
struct SaveCodec {
    SaveData (*encode)(const SaveStruct& record) = nullptr;
    /// Throws NewerSaveError for the text of a record of a newer version, whatever else it holds,
    /// even cut off after its header, and otherwise SaveDecipherError for a text that is no sound
    /// record.
    SaveStruct (*decode)(std::string_view text) = nullptr;
};

} // namespace Deepward

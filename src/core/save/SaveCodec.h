#pragma once

#include "core/save/SaveStruct.h"
#include "platform/storage/SaveData.h"

namespace Deepward {

/// How the record is laid out in a save file. The layout knows the maps and armaments of the
/// folders above this one, so the application supplies it.
struct SaveCodec {
    SaveData (*encode)(const SaveStruct& record) = nullptr;
    /// Throws SaveDecipherError for content that is no sound record.
    SaveStruct (*decode)(const SaveData& content) = nullptr;
};

} // namespace Deepward

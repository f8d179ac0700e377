#pragma once

#include "core/save/SaveCodec.h"

namespace Deepward {

/// The layout of the main game's save file: the record as JSON under the key "save". A field that
/// a file lacks keeps the value of a new record, so older saves go on loading.
SaveCodec MainSaveCodec();

} // namespace Deepward

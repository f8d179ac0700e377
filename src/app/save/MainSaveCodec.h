#pragma once

#include "core/save/SaveCodec.h"

namespace Deepward {

/// The layout of the main game's save file: the record as JSON under the key "save". A record that
/// lacks a key which its own version writes is refused as damaged, so that the copy is read
/// instead; a key that only later versions write keeps the value of a new record, so older saves go
/// on loading. A key that holds null or a value of another kind counts as lacking.
SaveCodec MainSaveCodec();

} // namespace Deepward

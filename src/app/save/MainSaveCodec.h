#pragma once

#include "core/save/SaveCodec.h"

namespace Deepward {

/// The layout of the main game's save file: the record as JSON under the key "save". A record that
/// lacks a key which its own version writes is refused as damaged, so that the copy is read
/// instead; a key that only later versions write keeps the value of a new record, so older saves go
/// on loading. A value that is null, of another kind or out of its field's range is damage too, in
/// every version and at every depth: inside lists and maps, world maps and armaments; only an
/// optional field's null, which says it has none, counts as lacking the key. A record of a newer
/// version is refused as such, whatever else it holds: its header is read first, also from a text
/// that is cut off after it or that this version cannot parse.
SaveCodec MainSaveCodec();

} // namespace Deepward

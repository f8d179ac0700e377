#pragma once

#include <string>

namespace Deepward {

/// The header of a save record, stamped at each write. Timestamps are Unix seconds.
struct BaseSaveStruct {
    std::string initVersion;
    std::string version;
    std::string initTimestamp;
    std::string timestamp;
    std::string saveName;
    std::string saveShowName;
};

} // namespace Deepward

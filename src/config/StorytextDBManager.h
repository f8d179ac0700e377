#pragma once

#include <map>
#include <optional>

#include "config/records/StorytextDB.h"

namespace Deepward {

/// The lines of the stories: story 0 greets the player, the others follow the point of that id.
class StorytextDBManager : public BaseStorytextDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::StorytextDB& row) const override;

    bool HasStory(int storyId) const;
    /// The lines by number; none for a story without a line 0.
    std::optional<std::map<int, std::string>> GetStory(int storyId) const;
};

} // namespace Deepward

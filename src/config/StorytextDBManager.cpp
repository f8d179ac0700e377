/*
 * Keys each line by story and order, and gathers the lines of one story into a map.
 */
#include "config/StorytextDBManager.h"

namespace Deepward {

RowKey StorytextDBManager::GetPrimaryKey(const ConfigRecords::StorytextDB& row) const {
    return JoinKey({row.id(), row.order()});
}

bool StorytextDBManager::HasStory(int storyId) const {
    return GetOneRow(JoinKey({storyId, 0})) != nullptr;
}

std::optional<std::map<int, std::string>> StorytextDBManager::GetStory(int storyId) const {
    if (!HasStory(storyId)) {
        return std::nullopt;
    }
    std::map<int, std::string> lines;
    // The index finds only whole keys such as "2_0", so all rows are scanned; the map sorts the
    // lines whatever their place in the file.
    for (const auto& row : GetAll()) {
        if (row.id() == storyId) {
            lines[row.order()] = row.content();
        }
    }
    return lines;
}

} // namespace Deepward

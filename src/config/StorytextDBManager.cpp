#include "config/StorytextDBManager.h"

namespace Deepward {
namespace {

constexpr int SAMPLE_LINES = 25;

/// For trying out the story window.
std::map<int, std::string> SampleStory() {
    std::map<int, std::string> lines;
    for (int order = 0; order < SAMPLE_LINES; ++order) {
        lines[order] = "这是第" + std::to_string(order) + "行";
    }
    return lines;
}

} // namespace

RowKey StorytextDBManager::GetPrimaryKey(const ConfigRecords::StorytextDB& row) const {
    return JoinKey({row.id(), row.order()});
}

bool StorytextDBManager::HasStory(int storyId) const {
    return GetOneRow(JoinKey({storyId, 0})) != nullptr;
}

std::optional<std::map<int, std::string>> StorytextDBManager::GetStory(int storyId) const {
    if (storyId < 0) {
        return SampleStory();
    }
    if (!HasStory(storyId)) {
        return std::nullopt;
    }
    std::map<int, std::string> lines;
    for (const auto& row : GetAll()) {
        if (row.id() == storyId) {
            lines[row.order()] = row.content();
        }
    }
    return lines;
}

} // namespace Deepward

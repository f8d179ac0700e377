/*
 * Joins numbers into text keys and turns either kind of key into text for messages.
 */
#include "config/RowKey.h"

namespace Deepward {

RowKey JoinKey(std::initializer_list<int> parts) {
    std::string key;
    for (const int part : parts) {
        // A number's text is never empty, so only the first part goes without a separator.
        if (!key.empty()) {
            key += '_';
        }
        key += std::to_string(part);
    }
    return key;
}

std::string KeyToString(const RowKey& key) {
    const int* number = std::get_if<int>(&key);
    return number ? std::to_string(*number) : std::get<std::string>(key);
}

} // namespace Deepward

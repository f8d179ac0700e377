#include "server/SpentSignatures.h"

namespace Server {

void SpentSignatures::Add(std::int64_t stamp, std::string signature, std::int64_t now) {
    while (!spent_.empty() && !IsFresh(spent_.begin()->first, now)) {
        spent_.erase(spent_.begin());
    }
    // Stamps ahead of the window are left by a clock that was set back.
    while (!spent_.empty() && !IsFresh(std::prev(spent_.end())->first, now)) {
        spent_.erase(std::prev(spent_.end()));
    }
    spent_.emplace(stamp, std::move(signature));
}

} // namespace Server

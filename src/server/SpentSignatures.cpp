#include "server/SpentSignatures.h"

#include "platform/net/StampWindow.h"

namespace Server {

bool SpentSignatures::Contains(std::int64_t stamp, const std::string& signature,
                               double monotonic) const {
    const auto spent = spent_.find({stamp, signature});
    return spent != spent_.end() && monotonic < spent->second + STAMP_HOLD_SECONDS;
}

void SpentSignatures::Add(std::int64_t stamp, std::string signature, double monotonic) {
    while (!order_.empty() && order_.front().first + STAMP_HOLD_SECONDS <= monotonic) {
        const auto spent = spent_.find(order_.front().second);
        // Unless it acted again since.
        if (spent != spent_.end() && spent->second == order_.front().first) {
            spent_.erase(spent);
        }
        order_.pop_front();
    }
    Key key{stamp, std::move(signature)};
    spent_.insert_or_assign(key, monotonic);
    order_.emplace_back(monotonic, std::move(key));
}

} // namespace Server

#include "platform/base/Graveyard.h"

#include <utility>
#include <vector>

namespace Graveyard {
namespace {

std::vector<std::shared_ptr<const Object>> buried;

} // namespace

void Bury(std::shared_ptr<const Object> object) {
    buried.push_back(std::move(object));
}

void Clear() {
    // A destructor may bury more.
    while (!buried.empty()) {
        std::exchange(buried, {}).clear();
    }
}

} // namespace Graveyard

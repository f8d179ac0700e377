#include "platform/base/SingletonTemplate.h"

#include <vector>

namespace Singletons {
namespace {

std::vector<std::unique_ptr<Object>>& All() {
    // Never freed: at exit no order of destruction would suit them all.
    static auto& all = *new std::vector<std::unique_ptr<Object>>;
    return all;
}

} // namespace

void Adopt(std::unique_ptr<Object> singleton) {
    All().push_back(std::move(singleton));
}

void ReleaseAll() {
    while (!All().empty()) {
        const std::unique_ptr<Object> youngest = std::move(All().back());
        All().pop_back();
    }
}

} // namespace Singletons

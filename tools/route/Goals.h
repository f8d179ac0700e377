#pragma once

#include "platform/base/Error.h"

#include <algorithm>
#include <string>
#include <vector>

/// Look-ups in either tower's list of goals.
namespace Goals {

/// Throws for an unknown name.
template <class Goal>
const Goal& Named(const std::vector<Goal>& goals, const std::string& name) {
    const auto found = std::ranges::find(goals, name, &Goal::name);
    if (found == goals.end()) {
        Fail("there is no goal '{}'", name);
    }
    return *found;
}

template <class Goal>
std::vector<std::string> Names(const std::vector<Goal>& goals) {
    std::vector<std::string> names(goals.size());
    std::ranges::transform(goals, names.begin(), &Goal::name);
    return names;
}

} // namespace Goals

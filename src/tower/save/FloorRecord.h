#pragma once

#include "platform/base/OrderedMap.h"

#include <span>
#include <string>
#include <vector>

class Node;

/// The state of a floor's objects by name: local x, local y, and 1 or 0 for active.
using FloorRecord = OrderedMap<std::string, std::vector<float>>;

namespace FloorRecords {

/// Records the objects of the given groups, less opened doors and taken items.
FloorRecord Capture(const Node& floor, std::span<const char* const> groups);
/// Restores the recorded objects of a freshly built floor and destroys the others.
void Apply(const FloorRecord& record, const Node& floor, std::span<const char* const> groups);
bool IsSound(const FloorRecord& record);

} // namespace FloorRecords

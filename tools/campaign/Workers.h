#pragma once

#include <map>

/// Shares out the city's workers.
namespace Deepward::Campaign::Workers {

/// In proportion to the shifts wanted of each job. False when nobody had to move.
bool Assign(const std::map<int, double>& shifts);

} // namespace Deepward::Campaign::Workers

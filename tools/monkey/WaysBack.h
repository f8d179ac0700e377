#pragma once

#include <string>
#include <vector>

/// Throws unless each of the names is one that a layout of the game's package gives a node. The
/// monkey finds a way back by the name of the node alone, so any other name, such as a part of
/// one, would never lead back.
void CheckWaysBack(const std::vector<std::string>& waysBack);

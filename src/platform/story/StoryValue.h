#pragma once

#include <string>
#include <variant>

/// A value that passes between a story and the game; the first kind is "nothing".
using StoryValue = std::variant<std::monostate, bool, int, float, std::string>;

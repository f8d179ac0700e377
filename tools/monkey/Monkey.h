#pragma once

#include "driver/ScreenReader.h"

#include <map>
#include <random>

/// A player with no plan: picks the next driver command by chance, favouring what it has pressed
/// least. Its chance is its own, so the game's draws are those of a script with the same commands.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance_(seed) {}

    std::string NextCommand(const std::vector<SeenNode>& screen);
    /// How many different nodes it has pressed.
    std::size_t Coverage() const { return presses_.size(); }

private:
    int Below(int limit);
    std::string AnyPoint();
    std::string Press(const std::vector<SeenNode>& screen);
    template <class List>
    std::string OneOf(const List& list);

    std::mt19937_64 chance_;
    std::map<std::string, int> presses_;
};

#pragma once

#include "driver/ScreenReader.h"
#include "monkey/Situation.h"

#include <map>
#include <random>

/// A player with no plan: picks the next input by chance, favouring what it has pressed least. Its
/// chance is its own, so the game's draws are those of a script with the same commands.
class Monkey {
public:
    /// It likes to press the nodes named in `waysBack` and a trial's rooms, and seldom one that
    /// leaves.
    Monkey(std::uint64_t seed, std::vector<std::string> waysBack)
        : chance_(seed), waysBack_(std::move(waysBack)) {}

    /// Driver commands: one input, and perhaps a wait.
    std::vector<std::string> NextAction(const Situation& now, const std::vector<SeenNode>& screen);
    /// How often it has pressed each node, by path.
    const std::map<std::string, int>& Presses() const { return presses_; }

private:
    int Below(int limit);
    template <class List>
    auto OneOf(const List& list);
    std::string AnyPoint();
    std::string AnyInput(const Situation& now, const std::vector<SeenNode>& screen);
    const SeenNode* Choose(const Situation& now, const std::vector<SeenNode>& screen);
    std::string Press(const Situation& now, const std::vector<SeenNode>& screen);
    std::string StepOnMap();

    std::mt19937_64 chance_;
    std::vector<std::string> waysBack_;
    std::map<std::string, int> presses_;
    /// The point of the world map that it is walking to.
    Handle<Node> goal_;
};

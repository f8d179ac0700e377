#pragma once

#include "route/tower50/Tower50Game.h"

#include <functional>

/// A way to win the 50-floor tower that the finder can look for.
struct Ambition {
    /// A figure that the won game must reach.
    struct Demand {
        std::string what;
        std::function<int(const Tower50Game&)> figure;
        int least = 1;
    };

    std::string name;
    std::string mode = "classic";
    int ending = 1;
    /// A regular expression for the pieces to leave alone, by name or by item id.
    std::string shuns = "";
    /// What not to buy at an altar.
    std::vector<Tower50Game::Offer> refuses = {};
    /// At the first three altars together.
    int mostEarlyPurchases = INT_MAX;
    std::vector<Demand> demands = {};

    /// The choices to take in the story.
    std::vector<std::string> Answers() const;

    static const std::vector<Ambition>& All();
    /// Throws for an unknown name.
    static const Ambition& Named(const std::string& name);
};

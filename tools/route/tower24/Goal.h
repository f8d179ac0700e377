#pragma once

#include "route/tower24/Climb.h"

#include <string>
#include <vector>

/// A way to win the 24-floor tower that the finder can look for.
struct Goal {
    std::string name;
    std::string mode = "classic";
    int magicRate = 0;
    /// The choices to take where the story offers them; otherwise the first is taken.
    std::vector<std::string> answers = {};
    bool endsInCellar = true;
    /// Whether its recording leaves the battle window on.
    bool watchesFights = true;

    bool gainsLevels = true;
    bool buysLife = true;
    /// Whether an ordinary monster above floor 10 may do any harm.
    bool bleedsUpstairs = true;
    /// Whether a potion may be left for later, which makes the search slower.
    bool savesPotions = false;
    /// How often attack is the first thought in a shop, in percent.
    int attackShare = 55;

    /// What makes one win better than another; 10 is about one percent.
    double (*merit)(const Climb&) = nullptr;

    static const std::vector<Goal>& All();
    /// Throws for an unknown name.
    static const Goal& Named(const std::string& name);
};

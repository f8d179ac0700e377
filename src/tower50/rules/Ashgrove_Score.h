#pragma once

#include "tower/rules/HeroStats.h"

#include <array>

/// The score of a game in mode "ancient", term by term.
struct Ashgrove_Score {
    /// Attack and defence beyond this count three times.
    static constexpr int KNEE = 440;

    int hp = 0;
    int atk = 0;
    int def = 0;
    int keys = 0;
    int boss = 0;

    /// `keysHeld` are yellow, blue and red.
    static Ashgrove_Score Of(const HeroStats& hero, const std::array<int, 3>& keysHeld,
                             int endingType);

    int Total() const { return hp + atk + def + keys + boss; }
};

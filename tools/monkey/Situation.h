#pragma once

#include <string>

/// What the running game says of itself that the screen does not show.
struct Situation {
    enum class Ground { None, TowerBoard, WorldMap };

    static Situation Now();

    /// "24", "50" or "Deepward"; "menu" outside the games.
    std::string game;
    /// What the hero or the party stands on.
    Ground ground = Ground::None;
    /// Whether the movement lock is held there.
    bool held = false;
    bool spinning = false;
    /// The file that should be written every second now, if any.
    std::string autosave;
    /// Where a trial run stands while its map is played: the layer from 1, and the level that is
    /// open or being fought, from 1 to the boss's. 0 outside a run.
    int trialLayer = 0;
    int trialLevel = 0;
};

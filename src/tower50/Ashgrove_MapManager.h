#pragma once

#include "tower/board/FloorKeeper.h"

class Ashgrove_TilemapManager;

/// Changes the floors of the 50-floor tower, each built from the template of the running mode.
class Ashgrove_MapManager : public Singleton<Ashgrove_MapManager, FloorKeeper> {
public:
    /// The area below the basement starts here, and counts its floors from 1 again.
    static constexpr int LOWEST_FLOOR = -10;
    static constexpr int BASEMENT = 0;
    static constexpr int FIRST_FLOOR = 1;
    static constexpr int TOP_FLOOR = 50;
    /// In place of a cell: the stairs by which the hero would have come.
    static constexpr Cell AT_STAIRS{-1, -1};

    /// The floor's name for the player.
    static std::string FloorLabel(int floorNum);

    /// The floor's variant for the running mode, where it has one.
    std::string TemplateOf(int floorNum) const override;
    void LoadMap(int floorNum, Cell cell) override;
    void FlyTo(int floorNum, Cell cell);
    void LoadMapSnapshot(int floorNum) override;
    /// Builds a floor as it was last left, far from the board, for `work` to look at or change.
    void WithTempFloor(int floorNum, const std::function<void(Node& copy)>& work) const;

    Ashgrove_TilemapManager& tilemapManager() const;
    /// Whether the hero stands on or next to stairs.
    bool IsHeroByStairs() const;
};

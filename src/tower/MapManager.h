#pragma once

#include "tower/board/FloorKeeper.h"

class Monster;

/// Changes the floors of the 24-floor tower and looks after the monsters on the current one.
class MapManager : public Singleton<MapManager, FloorKeeper> {
public:
    static constexpr int TOP_FLOOR = 25;
    static constexpr int BASEMENT = 99;

    /// The floor's name for the player.
    static std::string FloorLabel(int floorNum);

    void LoadMap(int floorNum, Cell cell) override;
    void FlyTo(int floorNum);
    void LoadMapSnapshot(int floorNum) override;

    std::vector<Handle<Monster>> GetAllMonsters() const;
    /// Rates the monsters anew, in mode "magic" only.
    void RefreshMonsterAttr() const;
    void ReFreshSpecialMonsters() const;

private:
    std::string TemplateOf(int floorNum) const override;
    void NoteProgress(int floorNum);
};

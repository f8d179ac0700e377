#pragma once

#include "platform/engine/Singleton.h"
#include "tower/board/HeroBag.h"
#include "tower/rules/HeroStats.h"
#include "tower/save/SaveSlots.h"
#include "tower50/save/Ashgrove_SaveStruct.h"

/// Saves and restores the 50-floor game. Its record also holds the floors that the hero has left.
class Ashgrove_SaveLoad : public Singleton<Ashgrove_SaveLoad>, public SaveSlots {
public:
    /// Starts an empty record, which clears every public variable of the story.
    void Begin(const std::string& difficult);
    /// Takes up the game of a slot, or for "" the running one. False when that file is missing or
    /// damaged: then nothing was changed, and nothing will be saved.
    bool Load(const std::string& name);
    static bool IsReadable(const std::string& name);
    /// Writes the running game and copies it into a slot, which keeps its display name. A failure
    /// leaves the old files, tells the player and gives false.
    bool SaveFile(const std::string& slot);

    void SaveFloor(int floorNum, const Node& floor);
    /// Applies the recorded objects and wall edits to a floor fresh from its template.
    void LoadFloor(int floorNum, const Node& floor) const;
    void SaveFloorWalls(int floorNum, Cell cell, TileTerrian terrian);

    bool LoadDebugMode() const { return save.isDebug; }
    const std::string& LoadDifficultMode() const { return save.difficult; }
    int LoadPlayerFloorNum() const { return save.PlayerFloorNum; }
    int LoadPlayerMaxFloorNum() const { return std::max(save.PlayerMaxFloorNum, 1); }
    Cell LoadPlayerGrid() const { return save.PlayerGrid; }
    std::optional<HeroStats> LoadPlayerAttr() const { return HeroStats::FromAttr(save.PlayerAttr); }
    const HeroBag::Items& LoadBag() const { return save.Bag; }
    const std::vector<int>& LoadNotepad() const { return save.NotepadActiveIndexes; }

    // Lists and counters that live in variables of the story, and are saved with those.
    static void AddOpenedDoor(const std::string& name, int floorNum);
    static bool ContainsOpenedDoor(const std::string& name, int floorNum);
    static void AddDieMonster(const std::string& name);
    static bool ContainsDieMonster(const std::string& name);
    static void AddHiddenWall(const std::string& name);
    static bool ContainsHiddenWall(const std::string& name);
    static std::vector<std::string> GetAllHiddenWalls();
    static void AddToCounter(const std::string& variable, int amount);
    static int GetCounter(const std::string& variable);

private:
    bool Save(const std::string& displayName);
    void RecordGame();
    void RecordFlowchartVariables();
    void LoadFlowchartVariables() const;
    void LoadFloorWalls(int floorNum, const Node& floor) const;

    Ashgrove_SaveStruct save;
};

#pragma once

#include "platform/base/Geometry.h"
#include "platform/storage/SaveData.h"
#include "tower/save/FloorRecord.h"
#include "tower50/board/TileTerrian.h"

/// The whole state of a 50-floor game, stored as one value of a save file.
struct Ashgrove_SaveStruct {
    static constexpr int NO_FLOOR = -100;

    bool isDebug = false;
    std::string difficult = "classic";
    /// The name the player gave this game in the save window.
    std::string saveName;
    Cell PlayerGrid;
    int PlayerFloorNum = NO_FLOOR;
    int PlayerMaxFloorNum = 0;
    /// Empty in a new game.
    std::vector<int> PlayerAttr;
    OrderedMap<int, int> Bag;
    std::vector<int> NotepadActiveIndexes;
    /// Of the floors that the hero has left or the story has changed.
    OrderedMap<int, FloorRecord> Floors;
    /// By floor, then by row * 11 + column.
    OrderedMap<int, OrderedMap<int, TileTerrian>> FloorWalls;
    OrderedMap<std::string, bool> FlowBoolVars;
    OrderedMap<std::string, std::string> FlowStringVars;
    OrderedMap<std::string, int> FlowIntVars;

    /// Throws SaveError unless the file holds a game that can be played.
    static Ashgrove_SaveStruct From(const SaveData& file);
    /// The record, and beside it the summary that the save window reads, under the display name
    /// of the slot that is written.
    SaveData ToFile(const std::string& displayName) const;
};

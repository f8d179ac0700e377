#pragma once

#include "platform/engine/Singleton.h"
#include "tower/board/HeroBag.h"
#include "tower/rules/HeroStats.h"
#include "tower/save/SaveSlots.h"

/// Saves and restores the 24-floor game. It keeps the running game's file in memory and writes it
/// whole, so that floors left earlier stay in it, even across a write that failed.
class SaveLoad : public Singleton<SaveLoad>, public SaveSlots {
public:
    /// Takes up the game of a slot, or for "" the running one. False when that file is damaged:
    /// then nothing was changed, and nothing will be saved.
    bool Open(const std::string& slot);

    /// Writes the running game. A failure leaves the old file, tells the player and gives false.
    bool SaveAll(const std::string& displayName = "");
    /// Writes the running game and copies it into a slot, which keeps its display name.
    bool SaveFile(const std::string& slot);

    void LoadFloor(int floorNum, const Node& floor) const;
    void LoadFlowchartVariables() const;
    std::string LoadGameDifficult() const;
    int LoadMagicModeRate() const { return game_.Get("magicModeRate", 0); }
    int LoadPlayerFloorNum() const { return game_.Get("PlayerFloorNum", 0); }
    Cell LoadPlayerGrid() const { return game_.Get("PlayerGrid", Cell{}); }
    int LoadPlayerMaxFloorNum() const { return game_.Get("PlayerMaxFloorNum", -1); }
    std::optional<HeroStats> LoadPlayerAttr() const;
    HeroBag::Items LoadBag() const { return game_.Get("Bag", HeroBag::Items{}); }
    float LoadSpendTime() const { return game_.Get("SpendTime", 0.0F); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveAll(); }

private:
    void Verify() const;
    void RecordGame(const std::string& displayName);
    void RecordFlowchartVariables();

    SaveData game_;
};

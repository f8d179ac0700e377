#pragma once

#include "tower/board/StoryBridge.h"

/// The bridge between the 24-floor game and its story; it also keeps the time played.
class DialogManager : public Singleton<DialogManager, StoryBridge> {
public:
    /// Takes the play time of the saved game.
    void Init();
    /// In seconds.
    float spendTime() const { return static_cast<float>(spendTime_); }

    // Commands of the story, beside the shared ones.
    void OpenShop(int shopId) override;
    void SubPlayerAttribute(const std::string& attribute, int amount);
    int GetPlayerAttribute(const std::string& attribute) const;
    /// The cross's blessing.
    void AddPlayerAbility();
    void AddAchievement(int id);
    void OpenDoor(const std::string& name);
    void ChooseBoss(const std::string& smallBoss, const std::string& badBoss, bool bad);
    /// Opens the way to the hidden level for a player who has come within the hour.
    void TriggerShowmHiddenLevels(const std::string& door, const std::string& person, bool show);
    void MagicModeSelectRate();
    void SetDebug();

protected:
    void AddCommands(StoryCommands& commands) override;
    void Update() override;

private:
    // A float would stop counting frames accurately within hours.
    double spendTime_ = 0;
};

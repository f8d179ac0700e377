#pragma once

#include "tower/widgets/TowerWindow.h"

class AchievementBook;
struct AchievementConfig;

/// Lists the achievements of either tower by group, and merges them with the player's account.
class UIAchievement : public TowerWindow {
public:
    /// On game "24" or "50".
    static void Open(const std::string& game);
    /// Before the window starts.
    void SetGame(const std::string& shown) { game = shown; }

protected:
    void Start() override;

private:
    void SelectGame(const std::string& chosen);
    void SelectTab(int index);
    void Show();
    void AddRow(const AchievementBook& book, const AchievementConfig& config);
    void OnSync();

    std::string game = "24";
    int tab_ = 0;
};

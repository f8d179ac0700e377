#pragma once

#include "tower/widgets/TowerWindow.h"

/// Points to the other games of the family.
class UIRecGames : public TowerWindow {
protected:
    void Start() override;

private:
    void OnVelkNewClick();
    void OnVelk50Click() { PointToStartMenu("recGames_velk50"); }
    void OnVelk24Click() { PointToStartMenu("recGames_velk24"); }
    static void PointToStartMenu(const std::string& statEvent);
};

#pragma once

#include "tower/widgets/TowerWindow.h"

/// Chooses the tower and the mode of a new game, on two pages.
class UISelectDifficult : public TowerWindow {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// `type` is the game and the mode, as in "24_classic".
    void OnSelectType(const std::string& type);
    void OnOtherClick() { ShowPage(otherPanel); }
    void OnBackClick();
    void OnQuitClick();
    void ShowPage(Handle<Node> page);

    Handle<Node> normalPanel;
    Handle<Node> otherPanel;
};

#pragma once

#include "tower/widgets/TowerWindow.h"

/// The fairy's four emergency gifts. Their uses are kept in the story, and so saved with the game.
class UIGift : public TowerWindow {
protected:
    void Start() override;

private:
    void ItemClick(int index);
    void GiftCallback(bool isRewarded);
    /// Whether the gift has uses left.
    static bool checkTimes(int index);
    void RefreshButtonStatus() const;

    std::vector<Handle<Button>> buttons;
    int itemClickIndex = -1;
};

#pragma once

#include "tower/widgets/TowerWindow.h"

/// The ending screen of the 50-floor game, with the score in mode "ancient".
class Ashgrove_UIGameEnd : public TowerWindow {
protected:
    void Start() override;

private:
    /// Writes the summary and gives the score, which is 0 in the other modes.
    int ShowPlayerAttr() const;
};

#pragma once

#include "tower/widgets/TowerWindow.h"

/// Shows again the terms that the player accepted at the first start.
class UITerms : public TowerWindow {
protected:
    void Start() override;
};

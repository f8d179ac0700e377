#pragma once

#include "tower/windows/HandbookWindow.h"
#include "tower50/objects/Ashgrove_Monster.h"

/// The handbook of the 50-floor tower, whose monsters drop gold by the mode.
class Ashgrove_UIHandbook : public HandbookWindow {
protected:
    std::string GainText(const BoardMonster& monster) const override {
        return std::to_string(monster.GetComponent<Ashgrove_Monster>()->GetDropGold()) + "金";
    }
};

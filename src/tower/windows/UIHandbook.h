#pragma once

#include "tower/windows/HandbookWindow.h"

/// The handbook of the 24-floor tower, whose monsters also give experience and may drain life.
class UIHandbook : public HandbookWindow {
protected:
    std::string GainText(const BoardMonster& monster) const override;
    std::string DamageWord(const BoardMonster& monster) const override;
};

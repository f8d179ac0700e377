#pragma once

#include "tower/objects/GridTrigger2.h"
#include "tower/objects/Stairs.h"

/// Stairs and triggers of the 50-floor tower: once they have been shown, hiding them does not
/// silence them. Only removing them does.
template <class Spot>
class Ashgrove_StepSpot : public Spot {
protected:
    bool IsArmed() const override { return true; }
};

using Ashgrove_Stairs = Ashgrove_StepSpot<Stairs>;
using Ashgrove_GridTrigger = Ashgrove_StepSpot<GridTrigger2>;

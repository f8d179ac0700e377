#pragma once

#include "tower/board/StepSpot.h"
#include "tower/board/StoryBridge.h"

/// An unseen spot, in either tower, that runs the block of its name whenever it is stepped on.
class GridTrigger2 : public StepSpot {
protected:
    void Start() override { GetNode().SetVisible(false); }
    void OnHeroArrives() override { StoryBridge::Instance()->Show(Name()); }
};

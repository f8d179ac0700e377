#pragma once

#include "tower/board/MapObject.h"

/// Someone to talk to, in either tower: runs the block that has its name.
class NPC : public MapObject {
protected:
    void OnCollided() override;
};

#pragma once

#include "tower/board/BoardHero.h"

/// The hero of the 24-floor tower, where triggers stand on the grid too.
class Player : public BoardHero {
protected:
    bool CheckCollider(Node& entity, bool isLastNode) override;
};

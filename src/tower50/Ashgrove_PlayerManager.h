#pragma once

#include "tower/board/HeroAttributes.h"

/// The hero's attributes in the 50-floor tower.
class Ashgrove_PlayerManager : public Singleton<Ashgrove_PlayerManager, HeroAttributes> {
public:
    Ashgrove_PlayerManager();

    /// Takes the attributes of the saved game, if it has any.
    void Init();
};

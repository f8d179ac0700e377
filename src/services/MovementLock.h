#pragma once

#include "services/TowerHooks.h"

/// One hold on a tower's hero. It is given back to the very manager it was taken from, so a
/// window that outlives its scene cannot unlock the next game.
class MovementLock {
public:
    /// Does nothing when that game is not running or the lock is already held.
    void Take(const TowerHooks::Game& game = TowerHooks::Running());
    void Release();

private:
    Callback<bool> setPlayerCanMove_;
};

/*
 * The stored callback doubles as the held flag: Take fills it, and Release empties it while
 * calling it.
 */
#include "services/MovementLock.h"

#include <utility>

void MovementLock::Take(const TowerHooks::Game& game) {
    if (!setPlayerCanMove_) {
        setPlayerCanMove_ = game.setPlayerCanMove;
        setPlayerCanMove_(false);
    }
}

void MovementLock::Release() {
    std::exchange(setPlayerCanMove_, nullptr)(true);
}

#pragma once

#include "platform/engine/Singleton.h"
#include "services/TowerHooks.h"

/// The tower game that is running, whichever it is, and its movement lock: every window, story
/// block or fight that must hold the hero takes one share of it.
class TowerGame : public Singleton<TowerGame> {
public:
    /// False takes a share of the lock, true gives one back.
    void SetPlayerCanMove(bool canMove);
    bool playerCanMove() const { return _playerCanMove == 0; }

    virtual void GameOver() = 0;

protected:
    /// Lets the shared popups and helpers reach this game's lock and story.
    void Connect(TowerHooks::Game& hooks);
    /// Tells the player that the saved game cannot be read, and returns to the start menu.
    void LeaveDamagedSave();

private:
    int _playerCanMove = 0;
};

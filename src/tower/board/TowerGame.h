#pragma once

#include "platform/engine/Singleton.h"
#include "services/TowerHooks.h"

/// The tower game that is running, whichever it is, and its movement lock: every window, story
/// block or fight that must hold the hero takes one share of it.
class TowerGame : public Singleton<TowerGame> {
public:
    /// Set before either tower's scene is loaded.
    static inline bool isNewGame = false;

    /// The mode being played, such as "classic".
    virtual const std::string& Difficult() const = 0;
    /// Saves the game into a slot. A failure tells the player and gives false.
    virtual bool SaveFile(const std::string& slot) = 0;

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

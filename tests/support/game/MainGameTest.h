#pragma once

#include "support/game/GameTest.h"

/// The real application with a player who is logged in and past the tutorial. Change
/// `Deepward::Saved()` as the test needs, then call EnterMainGame.
class MainGameTest : public GameTest {
protected:
    void SetUp() override;

    /// Saves the record as it stands, loads the main scene, and waits until the city or the map
    /// takes clicks.
    void EnterMainGame();
    /// Loads the main scene with the save file as it is, and runs the frame that builds it.
    void LoadMainScene();
    /// Waits until the travel screen and the fade after it have gone.
    void AwaitArrival();
    /// Closes the application, starts it again, and enters the game that it had last saved.
    void RestartMainGame();

    /// Gives the account 300 gems, by a gift code.
    void RedeemWelcomeGems();
    /// Waits until the game service has answered every request.
    void AwaitReplies();
    std::string SavePath() const;

private:
    void LogIn();
};

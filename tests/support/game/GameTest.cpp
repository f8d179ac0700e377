/*
 * Owns one application at a time; Restart closes first, since assignment alone would build the new
 * one beside the old.
 */
#include "support/game/GameTest.h"

#include "tower/save/SaveSlots.h"

void GameTest::TearDown() {
    Close();
    DrivenTest::TearDown();
}

void GameTest::Start() {
    application_ = std::make_unique<Application>(options);
    driver.RunFrames(1);
}

void GameTest::Close() {
    application_.reset();
}

void GameTest::Restart() {
    Close();
    Start();
}

void GameTest::StartNewTowerGame(const std::string& type) {
    // Asked before the steps run, while the answer still describes the earlier game.
    const bool replaces = SaveSlots::Exists("");
    Play("run tests/playthroughs/steps/new_" + type + ".play");
    if (replaces) {
        Play("until " + std::string(REPLACE_QUESTION) + "\npress okButton");
    }
}

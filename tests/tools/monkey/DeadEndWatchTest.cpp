/*
 * Checks that the watch names the reason when a game no longer lets the player go on. Both tests
 * first let it look at a healthy game, which must raise no complaint, and then block the game in
 * one way after another. The complaint comes as an exception, whose text is compared.
 */
#include "monkey/DeadEndWatch.h"

#include "core/save/SaveManager.h"
#include "services/UIManager.h"
#include "support/game/MainGameTest.h"
#include "tower/board/TowerGame.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

using DeadEnd = MainGameTest;
using DeadEndInATower = GameTest;

/// What the watch says while the player looks on.
std::string Complaint(Driver& driver) {
    // One look is followed by one frame, so a block has 700 frames in which to be noticed.
    constexpr int LOOKS = 700;
    // A new watch for each call, so that no count from an earlier block carries over.
    DeadEndWatch watch;
    try {
        for (int look = 0; look < LOOKS; ++look) {
            watch.Look(Situation::Now(), ScreenReader().Nodes());
            driver.RunFrames(1);
        }
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST_F(DeadEnd, IsSeenInTheMainGame) {
    EnterMainGame();
    Deepward::Saved().curPos = Deepward::MapManager::Instance().CurPos() + Cell{1, 0};
    EnterMainGame();
    // Without this a watch that always complains would pass the checks below.
    EXPECT_EQ(Complaint(driver), "");

    Deepward::EntityManager::Instance().SetPlayerCanMove(false);
    EXPECT_THAT(Complaint(driver), HasSubstr("the party is held"));
    // Each block is lifted before the next is set, so that the next complaint has one cause only.
    Deepward::EntityManager::Instance().SetPlayerCanMove(true);

    Deepward::SaveManager::Instance().PauseAutoSave();
    EXPECT_THAT(Complaint(driver), HasSubstr("the autosave rests"));
    Deepward::SaveManager::Instance().ContinueAutoSave();

    Deepward::UIManager::Instance().Loading();
    EXPECT_THAT(Complaint(driver), HasSubstr("a spinner turns"));
}

TEST_F(DeadEndInATower, IsSeen) {
    Play("run tests/playthroughs/tower24_start.play");
    EXPECT_EQ(Complaint(driver), "");

    TowerGame::Instance()->SetPlayerCanMove(false);
    EXPECT_THAT(Complaint(driver), HasSubstr("the hero is held"));

    // The hero is still held at this point, and the spinner must be named all the same.
    UIManager::Instance()->Loading(1000);
    EXPECT_THAT(Complaint(driver), HasSubstr("a spinner turns"));
}

} // namespace

#include "monkey/WaysBack.h"

#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

using WaysBack = GameTest;

TEST_F(WaysBack, AreTheWholeNamesOfNodesInTheLayouts) {
    // Into the main game and a trial from the start menu and the city, and back into a tower.
    EXPECT_NO_THROW(CheckWaysBack({"DeepwardButton", "rogueBtn", "ResumeButton"}));
    EXPECT_NO_THROW(CheckWaysBack({}));

    // The letters of a name taken one by one, a part of it, a path, and the name of no node.
    for (const char* name : {"R", "e", "Resume", "StartMenu/ResumeButton", "", "showAni"}) {
        try {
            CheckWaysBack({"DeepwardButton", name});
            ADD_FAILURE() << name << " was taken as a way back";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("\"{}\"", name)));
        }
    }
}

} // namespace

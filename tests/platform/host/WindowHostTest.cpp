#include "platform/host/WindowHost.h"

#include "support/stage/StageTest.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace {

using WindowHostTest = StageTest;

// An icon that cannot be read, damaged or missing from a downloaded package, must not keep the
// game from starting: the window keeps the desktop's icon, and the log tells why.
TEST_F(WindowHostTest, AnIconThatCannotBeReadIsLoggedAndTheWindowOpensAllTheSame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowHost window("icon");
    EXPECT_NO_THROW(window.SetIcon("test/noSuchIcon"));
    EXPECT_THAT(driver.TakeErrors(), testing::ElementsAre(testing::HasSubstr("[Window]")));
    EXPECT_NO_THROW(window.SetIcon("test/coin"));
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

} // namespace

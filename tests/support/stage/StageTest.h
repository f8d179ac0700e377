#pragma once

#include "platform/host/Runtime.h"
#include "support/stage/DrivenTest.h"

/// The engine with an empty stage, the game's package and the tests' own content.
class StageTest : public DrivenTest {
protected:
    StageTest();

private:
    Runtime runtime_{dataDir.Path()};
};

/// Adds tests/content to the package, under "test/".
void UseTestContent();

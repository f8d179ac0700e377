#include "support/game/GameTest.h"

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

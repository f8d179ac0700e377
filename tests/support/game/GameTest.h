#pragma once

#include "app/Application.h"
#include "support/stage/DrivenTest.h"

/// The real application, started in an empty data folder.
class GameTest : public DrivenTest {
protected:
    void SetUp() override { Start(); }
    void TearDown() override;

    void Start();
    /// Closes it as a player would. The data folder stays.
    void Close();
    void Restart();

    /// Read by the next Start.
    Application::Options options{.dataDir = dataDir.Path(), .serviceSeed = 1};

private:
    std::unique_ptr<Application> application_;
};

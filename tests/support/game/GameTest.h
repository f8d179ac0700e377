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

    /// From the start menu, a tower game such as "24_classic", in place of any running one.
    void StartNewTowerGame(const std::string& type);
    static constexpr const char* REPLACE_QUESTION = "当前的进度将被覆盖";

    /// Read by the next Start.
    Application::Options options{.dataDir = dataDir.Path(), .serviceSeed = 1};

private:
    std::unique_ptr<Application> application_;
};

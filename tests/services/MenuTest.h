#pragma once

#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "services/GlobalData.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

/// The real application on its start scene, with the embedded service.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Play("run tests/playthroughs/steps/boot.play");
    }

    static GlobalData& Data() { return GlobalData::Instance(); }

    void LogIn() { Play("run tests/playthroughs/steps/login.play"); }

    void RestartToMenu() {
        Restart();
        Play("wait 1");
    }

    /// Restarts with these "configs" in the service's settings.
    void Configure(const std::string& configs) {
        Files::Write(Device::DataDir() + "/service/config.json", "{\"configs\":" + configs + "}");
        RestartToMenu();
    }
};

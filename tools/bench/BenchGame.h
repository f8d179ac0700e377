#pragma once

#include "app/Application.h"
#include "app/save/MainSaveCodec.h"
#include "core/save/SaveManager.h"
#include "driver/Driver.h"
#include "platform/base/Device.h"
#include "services/BundleManager.h"
#include "support/TempDir.h"

namespace Deepward {

/// The real application, in the city of a player who is just past the tutorial.
struct BenchGame {
    TempDir dataDir;
    Driver driver;
    Application application{{.dataDir = dataDir.Path(), .serviceUrl = "", .serviceSeed = 1}};

    BenchGame() {
        driver.Wait(1);
        SaveManager::Instance().SetCodec(MainSaveCodec());
        SaveManager::Instance().Init();
        Saved().applicationVersion = Saved().lastApplicationVersion = Device::AppVersion();
        SaveAndEnter();
    }

    /// Loads the main scene anew, with the save record as it stands.
    void SaveAndEnter() {
        SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
        BundleManager::LoadScene("MainScene", "Scenes");
        driver.Wait(3);
    }
};

} // namespace Deepward

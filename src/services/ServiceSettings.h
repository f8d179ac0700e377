#pragma once

#include "platform/base/SingletonTemplate.h"

#include <string>

/// Where the game service is and how the application names itself to it and to the kits. The
/// address and the keys are set when the application starts.
struct ServiceSettings : SingletonTemplate<ServiceSettings> {
    static constexpr const char* CHANNEL = "OpenQQ";
    static constexpr int TOWER_APP_ID = 1003;
    static constexpr int MAIN_APP_ID = 1007;
    static constexpr double TIMEOUT = 30;

    /// Without a slash at the end.
    std::string url;
    /// False for the embedded service, whose address changes with every start.
    bool isShared = false;
    std::string towerAppKey;
    std::string mainAppKey;
    /// Seconds after which a request is given up.
    double timeout = TIMEOUT;

    // The stand-in kits reach no vendor, so these only have to be well-formed.
    std::string adAppId = "localadnetwork";
    std::string adAppKey = std::string(32, '0');
    std::string adVideoId = "localvideo0001";
    std::string analyticsAppId = std::string(32, '0');
    std::string storeClientId = "localstoreclient01";
    std::string storeClientKey = std::string(40, '0');
    std::string storeServerUrl = "local:store";
};

/*
 * Starts the services one after another when the component starts: the data folder, the saved
 * login, analytics, the request for the configuration, videos and the store kit. The configuration
 * comes back through a callback that raises onConfigs, so whoever needs it must listen to that
 * event.
 */
#include "services/ServiceStarter.h"

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "services/AdSDKManager.h"
#include "services/DataFolder.h"
#include "services/GameFamily.h"
#include "services/GlobalData.h"
#include "services/InitConfigs.h"
#include "services/LoginStore.h"
#include "services/SDKAdapter.h"
#include "services/ServiceSettings.h"
#include "services/StatSDK.h"

void ServiceStarter::Start() {
    DataFolder::BeginStart(GameFamily::Towers());
    // An unreadable login file leaves the player logged out; the rest still starts.
    Log::Guard("ServiceStarter", [] { LoginStore::LoadLoginInfo(); });
    // Read after the login has been loaded, so that the ids logged below are the restored ones.
    const GlobalData& data = GlobalData::Instance();
    Log::Info("channel: {}", ServiceSettings::CHANNEL);
    Log::Info("deviceModel: {}", Device::Model());
    Log::Info("uid: {}openid: {}", data.uid, data.openid);
    StatSDK::Instance().Init();
    Runekeep::InitConfigs::Instance().DoInit(
        {this, [this](const Json& configs) { onConfigs(configs); }});
    AdSDKManager::Instance().Init();
    SDKAdapter::Instance().Init();
}

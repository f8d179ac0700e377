#pragma once

#include "platform/engine/MonoSingletonTemplate.h"
#include "services/GameFamily.h"
#include "services/ServiceReply.h"

/// Asks the game service for its configuration and the account's state, and puts both into
/// GlobalData.
class ConfigRequest {
public:
    explicit ConfigRequest(const GameFamily& family) : family_(family) {}

    /// `callback` gets the reply's "configs" once it is applied; nothing after a failure.
    void DoInit(const Callback<Json>& callback = nullptr) const;
    /// Switches to another rewarded-video placement.
    void CheckToponAdId(const std::string& id) const;

private:
    void Receive(const std::string& text, const Callback<Json>& callback) const;
    void ApplyConfigs(const Json& configs) const;
    void ApplyUserInfo(const Json& userinfo) const;
    /// The main game leaves the login and configuration files alone.
    bool WritesFiles() const { return &family_ == &GameFamily::Towers(); }

    const GameFamily& family_;
};

namespace Runekeep {

/// The configuration request of the start menu and the towers, and the clock's poll.
class InitConfigs : public MonoSingletonTemplate<InitConfigs>, public ConfigRequest {
public:
    InitConfigs() : ConfigRequest(GameFamily::Towers()) {}

    void GetServerTimeStamp() const;
};

} // namespace Runekeep

namespace Deepward {

/// The configuration request of the main game.
class InitConfigs : public MonoSingletonTemplate<InitConfigs>, public ConfigRequest {
public:
    InitConfigs() : ConfigRequest(GameFamily::MainGame()) {}
};

} // namespace Deepward

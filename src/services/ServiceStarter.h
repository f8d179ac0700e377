#pragma once

#include "platform/base/Event.h"
#include "platform/engine/Component.h"
#include "services/ServiceReply.h"

/// Brings the services up when the start scene opens: restores the login, asks for the
/// configuration, and starts analytics, videos and the store kit.
class ServiceStarter : public Component {
public:
    /// The service's "configs", once they have arrived.
    Event<Json> onConfigs;

protected:
    void Start() override;
};

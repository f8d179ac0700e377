#pragma once

#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// Keeps a place in the managers' order. The party's marker belongs to GridMapManager.
class PlayerManager : public SingletonTemplate<PlayerManager>, public I_Manager {
public:
    void Init() override {}
    void Dispose() override {}
};

} // namespace Deepward

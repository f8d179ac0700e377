#pragma once

#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// Brings the save of an older version up to date. A map is generated once and then kept, so it
/// lacks the points that were added since, as the save lacks newer guides. One list of fixes runs
/// at every change of version; each first tests for what it would add.
class UpdateManager : public SingletonTemplate<UpdateManager>, public I_Manager {
public:
    void Init() override {}
    void Dispose() override {}

    /// Runs after every manager's Init.
    void UpdateArchive();
};

} // namespace Deepward

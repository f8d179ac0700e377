#pragma once

#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// Puts the current layer's map and its background into the world, and takes them out again.
class CreatMapManager : public SingletonTemplate<CreatMapManager> {
public:
    /// The run's difficulty and layer must be set.
    void CreatMap();
    /// Does nothing when there is none.
    void DestroyMap();
};

} // namespace Deepward

#pragma once

#include "platform/engine/Component.h"

namespace Deepward {

class MapNode;
class RougeMapManager;
struct TrialRoom;

/// One row of rooms on the trial's map.
class EveryLevel : public Component {
public:
    MapNode& AddRoom(RougeMapManager& map, const TrialRoom& room);
    /// Its rooms stop glowing and take no more clicks.
    void CloseZoom();

private:
    std::vector<Handle<MapNode>> nodes;
};

} // namespace Deepward

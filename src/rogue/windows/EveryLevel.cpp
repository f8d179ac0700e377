/*
 * Builds a row's room buttons from a prefab and keeps their MapNodes, so that CloseZoom can shut
 * them all together.
 */
#include "rogue/windows/EveryLevel.h"

#include "rogue/windows/MapNode.h"
#include "services/BundleManager.h"

namespace Deepward {

MapNode& EveryLevel::AddRoom(RougeMapManager& map, const TrialRoom& room) {
    Node& button = *BundleManager::InstantiatePrefab("Rouge/Prefabs/Room", GetNode());
    button.SetName("Room_" + std::to_string(room.value));
    // Room positions have y up, so the sign is turned for the node.
    button.SetPosition(Cell{room.position.x, -room.position.y}.ToVec2());
    MapNode& node = *nodes.emplace_back(button.GetComponent<MapNode>());
    node.Init(map, room);
    return node;
}

void EveryLevel::CloseZoom() {
    for (const Handle<MapNode>& node : nodes) {
        node->CanClick(false);
    }
}

} // namespace Deepward

/*
 * Turns the run's TrialMap into nodes in three passes: levels and their rooms, then the lines
 * between rooms, then the marks, token and glow of the run's progress. The table of nodes by room
 * value, filled in the first pass, serves the other two. A fresh map is announced last, when all
 * of it stands.
 */
#include "rogue/windows/RougeMapManager.h"

#include "platform/engine/Element.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/EveryLevel.h"
#include "rogue/windows/LinkLine.h"
#include "rogue/windows/MapNode.h"
#include "rogue/windows/RoguePlayer.h"
#include "rogue/windows/TouchScreen.h"
#include "services/BundleManager.h"
#include "services/EventManager.h"

namespace Deepward {
namespace {

constexpr Vec2 MAP_POSITION{9.83F, 14.93F};
constexpr float LEVEL_SPACING = 450;

} // namespace

void RougeMapManager::Configure(const Element& element) {
    padding = element.Vector("padding");
    levelScale = element.Float("levelScale");
}

void RougeMapManager::Init() {
    GetNode().SetWorldPosition(MAP_POSITION);
    // Read before LoadMap, so that the answer describes the run as it was found.
    const bool isFirst = Explore_rougeManager::Instance().iSeed == 0;
    map_ = TrialRun::LoadMap();
    BuildLevels();
    BuildLines();
    ShowProgress();
    if (isFirst) {
        ::EventManager::Instance().TriggerEvent("NewMap");
    }
}

void RougeMapManager::BuildLevels() {
    const auto levels = GetNode().GetComponentsInChildren<EveryLevel>();
    for (int index = 0; index < TrialMap::MAX_LEVEL; ++index) {
        const float height = LEVEL_SPACING * levelScale * static_cast<float>(index);
        // With a levelScale of 0.5, levels lie 225 apart, and the third, index 2, has 450 taken
        // from its y.
        levels.at(index)->GetNode().SetPosition(padding - Vec2{0, height});
    }
    for (const TrialRoom& room : Map().Rooms()) {
        // Room levels count from 1, the list of levels from 0.
        mapNodes[room.value] = levels.at(room.level - 1)->AddRoom(*this, room);
    }
}

void RougeMapManager::BuildLines() {
    Node& rens = Get("Lines");
    const auto link = [&](const MapNode& from, std::optional<int> to) -> Handle<LinkLine> {
        if (!to) {
            return nullptr;
        }
        auto& line = rens.Add<LinkLine>();
        line.Join(from.GetNode(), mapNodes.at(*to)->GetNode());
        return line;
    };
    // Rooms link by value, so the nodes must all exist before the first line is joined.
    for (const auto& [value, node] : mapNodes) {
        node->leftren = link(*node, node->Room().left);
        node->rightren = link(*node, node->Room().right);
    }
}

void RougeMapManager::ShowProgress() {
    for (const auto& [value, node] : mapNodes) {
        node->ShowMark();
    }
    if (const TrialRoom* standing = TrialRun::Standing(Map())) {
        Token(mapNodes.at(standing->value)->GetNode());
    }
    for (const TrialRoom* room : TrialRun::OpenRooms(Map())) {
        MapNode& node = *mapNodes.at(room->value);
        node.CanClick(true);
        // Each open room out of view replaces the glide's target, so the last such room wins.
        GetComponent<DeepwardRogue::TouchScreen>()->Reveal(node.GetNode());
    }
}

RoguePlayer& RougeMapManager::Token(const Node& start) {
    if (!token_) {
        token_ = BundleManager::InstantiatePrefab("Rouge/Prefabs/Player", GetNode(),
                                                  start.WorldPosition())
                     ->GetComponent<RoguePlayer>();
    }
    return *token_;
}

} // namespace Deepward

#pragma once

#include "platform/engine/Component.h"
#include "rogue/TrialMap.h"

#include <map>

namespace Deepward {

class MapNode;
class RoguePlayer;

/// Shows a TrialMap: builds its levels, rooms and lines, and keeps them true to the run's
/// progress.
class RougeMapManager : public Component {
public:
    void Configure(const Element& element) override;

    /// Builds the current layer's map. A fresh one is announced by "NewMap" on the towers' bus.
    void Init();
    const TrialMap& Map() const { return map_.value(); }

    /// Crosses out the rooms won, reddens the way taken, and opens the rooms that come next.
    void ShowProgress();
    /// The party's token, which is put on `start` when there is none yet.
    RoguePlayer& Token(const Node& start);

private:
    void BuildLevels();
    void BuildLines();

    /// From the map's origin to the corner of its first level, in map pixels.
    Vec2 padding;
    /// Shrinks the distance between levels, so that the map fits the scroll range.
    float levelScale = 1;
    std::optional<TrialMap> map_;
    /// By room value.
    std::map<int, Handle<MapNode>> mapNodes;
    Handle<RoguePlayer> token_;
};

} // namespace Deepward

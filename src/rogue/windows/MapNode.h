#pragma once

#include "platform/engine/Component.h"
#include "rogue/TrialRoom.h"

namespace Deepward {

class LinkLine;
class RougeMapManager;

/// A room's button on the trial's map. A click walks the token there and starts the room's fight,
/// or opens its chest or camp.
class MapNode : public Component {
public:
    Handle<LinkLine> leftren;
    Handle<LinkLine> rightren;

    void Init(RougeMapManager& map, const TrialRoom& room);
    const TrialRoom& Room() const { return room_; }

    /// A room glows while it can be clicked.
    void CanClick(bool open);
    /// Shows the cross and the red line that the run has earned here.
    void ShowMark();
    /// Pays a chest and records its room as passed in the same step.
    int OpenChest();
    /// A camp that has given a recruit or an upgrade is passed, so that it gives no more.
    void UseCamp();
    /// Records the room as passed and opens those above it.
    void ThisRoomVictory();

private:
    void OnClick();
    void OnArrival();
    void StartBattle();
    void OnBattleWon();

    Handle<RougeMapManager> mapManager;
    TrialRoom room_;
    Handle<Node> cross_;
};

} // namespace Deepward

#pragma once

#include "ui/bindings/City/FUITeamBagUI.h"

namespace Deepward {

/// The second page of packing: heroes move between the roster and the team, and the party sets out.
class UITeamBag : public FGUI::City::FUITeamBagUI {
public:
    void Awake(Handle<Node> go) override;

    /// The map that the party will leave for.
    void SetDest(int mapId);

private:
    /// Returns the member's cell.
    Node& AddMember(int heroId);
    /// Returns the hero's cell.
    Node& RefreshHero(int heroId);
    void OnHeroClick(int heroId);
    void OnMemberClick(Node& cell);
    void OnStartBtnClick();
    void ShowWorld();
    void OnBackBtnClick();
    void Close();

    /// One id a unit, descending, like the cells of the team's list.
    std::vector<int> members;
    int destMapId = 0;
};

} // namespace Deepward

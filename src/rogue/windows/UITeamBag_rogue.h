#pragma once

#include "ui/bindings/City/FUITeamBagUI.h"

namespace Deepward {

/// Moves the run's units between its team and its bench.
class UITeamBag_rogue : public FGUI::City::FUITeamBagUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void Refresh();
    void OnMemberClick(int index);
    void OnHeroClick(int heroId);
    void FlashBench(int heroId);
    void Close();
};

} // namespace Deepward

#pragma once

#include "ui/bindings/City/FUITeamWorldUI.h"

namespace Deepward {

/// A summary of the party's team, by the numbers of the Hero table.
class UITeamWorld : public FGUI::City::FUITeamWorldUI {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward

#pragma once

#include "ui/bindings/City/FUITrainUI.h"

namespace Deepward {

/// Lists every unit of the run, team and bench together, for the player to pick one to upgrade.
/// It counts them in a copy, so the bench that is saved meanwhile never holds the team.
class UITrain_rogue : public FGUI::City::FUITrainUI {
public:
    static bool IsOpen();

    void Awake(Handle<Node> go) override;
};

} // namespace Deepward

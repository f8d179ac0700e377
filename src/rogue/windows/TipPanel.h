#pragma once

#include "rogue/windows/PanelRegistry.h"

namespace Deepward {

/// The rules of the trial.
class TipPanel : public PanelBase {
protected:
    void Start() override {
        Bind("backBtn", {this, [] { TrialPanels().HidePanel<TipPanel>(); }});
    }
};

} // namespace Deepward

#pragma once

#include "ui/bindings/City/FUINewArmUI.h"

namespace Deepward {

/// Reveals the armaments that were just made. It takes no tap until its shine is over.
class UINewArm : public FGUI::City::FUINewArmUI {
public:
    void Awake(Handle<Node> go) override;
    /// Shows the newest `num` pieces of the store.
    void SetArm(int num);

private:
    void AllowTaps(bool allowed);
};

} // namespace Deepward

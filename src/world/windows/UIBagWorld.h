#pragma once

#include "ui/bindings/City/FUIBagWorldUI.h"

namespace Deepward {

/// What the party carries on the world map.
class UIBagWorld : public FGUI::City::FUIBagWorldUI {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward

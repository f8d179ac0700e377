#pragma once

#include "ui/bindings/City/FUIDragonUI.h"

namespace Deepward {

/// Points a player whose party was lost to the gem shop.
class UIDragon : public FGUI::City::FUIDragonUI {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward

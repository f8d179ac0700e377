#pragma once

#include "ui/bindings/City/FUIPortalPointUI.h"

namespace Deepward {

/// A portal: the way to the centre of any other unlocked map.
class UIPortalPoint : public FGUI::City::FUIPortalPointUI {
public:
    void Awake(Handle<Node> go) override;
    /// Starts decoding the banners that the portal shows, while the player has yet to go in.
    static void PrepareBanners();

private:
    void Leave();
};

} // namespace Deepward

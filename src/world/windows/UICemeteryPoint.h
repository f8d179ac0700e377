#pragma once

#include "ui/bindings/City/FUICemeteryPointUI.h"

namespace Deepward {

/// The heroes who died on expeditions. It is the city's temple that revives or buries them.
class UICemeteryPoint : public FGUI::City::FUICemeteryPointUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void RefreshHero(int heroId);
};

} // namespace Deepward

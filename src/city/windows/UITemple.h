#pragma once

#include "ui/bindings/City/FUITempleUI.h"

namespace Deepward {

/// The temple: the heroes who died on expeditions, to be revived or buried.
class UITemple : public FGUI::City::FUITempleUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void AddCom(int heroId);
    void RefreshCom(int heroId);
    void RefreshCountText();
    void OnItemChange(int itemId);
};

} // namespace Deepward

#pragma once

#include "ui/bindings/City/FUIProduceBottomUI.h"

namespace Deepward {

/// The strip of the city screen that shows what the jobs make and use in a round.
class UIProduceBottom : public FGUI::City::FUIProduceBottomUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void RefreshList();
    void OnProduceModified(int /*workerId*/) { RefreshList(); }
};

} // namespace Deepward

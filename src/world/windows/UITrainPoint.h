#pragma once

#include "ui/bindings/City/FUITrainPointUI.h"

namespace Deepward {

/// The heroes that a point offers. Whoever is recruited goes to the city.
class UITrainPoint : public FGUI::City::FUITrainPointUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void Close();
};

} // namespace Deepward

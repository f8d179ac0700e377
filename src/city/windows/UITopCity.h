#pragma once

#include "ui/bindings/City/FUITopCityUI.h"

namespace Deepward {

/// The top bar of the city screen: coins, gems, help, settings and the players' group.
class UITopCity : public FGUI::City::FUITopCityUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void RefreshMoney();
    void CopyGroupNumber();
};

} // namespace Deepward

#pragma once

#include "tower/widgets/TowerWindow.h"

/// Gives the keyboard to the account panel while it is open. UISDKLogin answers its buttons.
class UIAccountPanel : public TowerWindow {
protected:
    void OnEnable() override { FocusOnRows({{"LogoutButton"}, {"DeleteAccountButton"}}); }
};

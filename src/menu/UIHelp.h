#pragma once

#include "tower/widgets/TowerWindow.h"

/// A tower's help: its children named "Menu..." are the pages, and the first is the contents.
class UIHelp : public TowerWindow {
public:
    /// For game "24" or "50".
    static void Open(const std::string& game);

    void ShowMenu(const std::string& name);

protected:
    void Start() override;
};

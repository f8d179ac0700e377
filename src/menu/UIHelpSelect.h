#pragma once

#include "tower/widgets/TowerWindow.h"

/// Asks which tower's help to read.
class UIHelpSelect : public TowerWindow {
protected:
    void Start() override;

private:
    void ShowHelp(const std::string& game);
};

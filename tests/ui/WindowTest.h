#pragma once

#include "config/DBManager.h"
#include "support/game/IsOpen.h"
#include "support/stage/StageTest.h"
#include "ui/UIManager.h"
#include "ui/UITip.h"

namespace Deepward {

/// The tables, the window layers and the tips, with no game behind them.
class WindowTest : public StageTest {
protected:
    WindowTest() {
        DBManager::Instance().Init();
        windows.Init();
        windows.ShowView<UITip>(LayerEnum::Tips);
    }

    /// A callback that adds its name to `calls`.
    Action Note(char name) {
        return {Unowned, [this, name] { calls += name; }};
    }

    UIManager& windows = UIManager::Instance();
    std::string calls;
};

} // namespace Deepward

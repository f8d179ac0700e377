#pragma once

#include "platform/base/Callback.h"
#include "platform/base/SingletonTemplate.h"

#include <string>

/// How the shared services reach the main game's windows and bus. The main game fills these in.
struct MainGameHooks : SingletonTemplate<MainGameHooks> {
    Callback<std::string> showTip;
    Callback<std::string> alert;
    Action openLoading;
    Action closeLoading;
    /// Fires an event without arguments on the main game's bus.
    Callback<std::string> fireEvent;
};

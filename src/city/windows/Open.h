#pragma once

#include "ui/UIManager.h"

namespace Deepward {

/// Pops up a window that needs no arguments; made to be a button's action.
template <class Window>
void Open() {
    UIManager::Instance().PopupView<Window>();
}

} // namespace Deepward

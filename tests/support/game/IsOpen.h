#pragma once

#include "ui/UIManager.h"

namespace Deepward {

/// Whether the main game shows a window of that class.
template <class Window>
bool IsOpen() {
    return static_cast<bool>(UIManager::Instance().TryGetView<Window>());
}

} // namespace Deepward

#pragma once

#include "ui/bindings/City/FUILoadingUI.h"

namespace Deepward {

/// Covers the screen while the game waits for the service.
class UILoading : public FGUI::City::FUILoadingUI {};

} // namespace Deepward

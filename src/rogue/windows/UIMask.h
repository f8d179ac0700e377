#pragma once

#include "ui/bindings/City/FUIMaskUI.h"

namespace Deepward {

/// Dims the city and takes its clicks while a panel of the trial lies over it.
class UIMask : public FGUI::City::FUIMaskUI {};

} // namespace Deepward

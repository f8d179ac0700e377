#pragma once

#include "platform/base/Object.h"

#include <memory>

/// Keeps destroyed objects in memory until the end of the frame, because their own methods are
/// often still running.
namespace Graveyard {

void Bury(std::shared_ptr<const Object> object);
/// Frees everything buried. The frame loop calls this.
void Clear();

} // namespace Graveyard

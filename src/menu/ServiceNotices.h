#pragma once

#include "services/ServiceReply.h"

/// What the operator of the game service puts on the start menu.
namespace ServiceNotices {

/// The update notice, which cannot be closed, or else the tips.
void ShowNotice(const Json& configs);
/// A button for the first of the recommended games.
void ShowRecGamesIcon(const Json& rec);

} // namespace ServiceNotices

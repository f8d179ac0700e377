#pragma once

namespace Deepward {

/// Whether an account is logged in; if not, the player is told to log in first.
bool CheckLogin();

} // namespace Deepward

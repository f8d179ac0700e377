#pragma once

#include <cstdint>

/// How far, at the most, the stamp of a signed request may lie from the clock of the game service
/// that takes it, either way. Generous: a player's clock may be minutes off, and a request may wait
/// in line behind slow ones before it leaves. An operator may narrow the service's window but not
/// widen it, so its clients know how long it may remember a request.
inline constexpr std::int64_t MAX_STAMP_WINDOW_SECONDS = 15 * 60;

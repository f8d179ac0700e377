#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

/// How far, at the most, the stamp of a signed request may lie from the clock of the game service
/// that takes it, either way. Generous: a player's clock may be minutes off, and a request may wait
/// in line behind slow ones before it leaves. An operator may narrow the service's window but not
/// widen it, so its clients know how long it may remember a request.
inline constexpr std::int64_t MAX_STAMP_WINDOW_SECONDS = 15 * 60;

/// How long the game service holds a request that it takes once, by its monotonic clock, so as to
/// refuse a copy of it: for as long as the request's stamp can stay within the window of a clock
/// that runs on (two windows, the second that the clock is rounded to, and a few more for a clock
/// that is being slewed), and no longer, whatever its clock says meanwhile. A clock set back again
/// and again over one span would else keep its stamps fresh for ever. A client counts the same
/// time, so it knows when it may give an alike request a stamp again.
inline constexpr double STAMP_HOLD_SECONDS = 2 * MAX_STAMP_WINDOW_SECONDS + 5;

/// The paths of the requests that the game service takes once, because they spend, grant or write:
/// it refuses a copy of one for as long as it holds it. So a client gives two alike ones
/// stamps of their own; every other request may come again, and carries the clock's own second.
inline constexpr auto ONCE_ONLY_PATHS = std::to_array<std::string_view>({
    "/api/app/login",
    "/api/app/accountDelete",
    "/api/app/setRoleName",
    "/api/achievement/sync",
    "/api/ad/start",
    "/api/store/buy",
    "/api/store/adShow",
    "/api/store/adFreeGEMCheck",
    "/api/store/adFreeGEMGet",
    "/api/store/useCdKey",
    "/api/worldboss/combat",
    "/api/worldboss/getReward",
    "/api/cloudsave/upload",
    "/api/uploadSave",
});

constexpr bool IsTakenOnce(std::string_view path) {
    return std::ranges::find(ONCE_ONLY_PATHS, path) != ONCE_ONLY_PATHS.end();
}

#pragma once

#include "core/ItemDic.h"
#include "support/TempDir.h"

#include <cstdint>

namespace Deepward {

/// The main game's tables, save and managers with no screen: a new city on map 1 in an empty data
/// folder, on a virtual clock that the server's clock follows, with a seeded random source.
class HeadlessGame {
public:
    static constexpr std::int64_t EPOCH = 1'800'000'000;

    HeadlessGame();
    ~HeadlessGame();

    /// Loads the save and starts the managers, in the order of the main scene.
    void Start();
    void Stop();
    /// Saves, stops, lets time pass and starts again.
    void Restart(double secondsAway = 0);

    /// Runs the timers, with a new time from the server every second.
    void Wait(int seconds);
    /// Lets time pass without any frame; the server has answered since.
    void Skip(double seconds);
    /// As in a new process, before the server's first answer.
    void ForgetServerTime();

    /// Gives the cost and builds.
    void Build(int buildingId);
    /// Gives the items and heroes, packs them and sets out on the current map.
    void SetOut(const ItemDic& items, const ItemDic& heroes);
    /// Puts the party on a point of the current map.
    void GoTo(int pointId);

private:
    TempDir dataDir_;
};

} // namespace Deepward

#pragma once

#include "core/save/SaveManager.h"

#include <cstdint>
#include <string>

namespace Deepward {

/// The main game's tables, save and managers with no screen: the new city that the tutorial leaves,
/// on a virtual clock that the server's clock follows, with a seeded random source.
class HeadlessSession {
public:
    /// Throws when the folder already holds a game.
    HeadlessSession(const std::string& dataDir, std::uint64_t seed, double epoch);
    ~HeadlessSession();

    /// Loads a save and starts the managers, in the order of the main scene.
    void Start(const std::string& saveName = SaveManager::AUTO_SAVE_NAME);
    void Stop();
    /// Saves, stops, lets time pass and starts again.
    void Restart(double secondsAway = 0);

    /// Runs the timers once.
    void RunFrame();
    /// Runs the timers, with a new time from the server every second.
    void Wait(int seconds);
    /// Lets time pass without any frame; the server has answered since.
    void Skip(double seconds);
    /// As in a new process, before the server's first answer.
    void ForgetServerTime();
};

} // namespace Deepward

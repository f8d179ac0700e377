#pragma once

#include "app/Application.h"
#include "driver/Driver.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "route/Puzzle.h"
#include "support/TempDir.h"
#include "tower/achievements/AchievementBook.h"

#include <fmt/core.h>

/// Has a pilot fly a route in a new application, keeps his script, and prints the achievements that
/// the tower ("24" or "50") granted on the way.
template <class Pilot, class TowerPuzzle>
void Record(TowerPuzzle& puzzle, const Route& route, const std::string& scriptFile,
            const std::string& tower) {
    const TempDir data;
    Driver driver;
    const Application application({.dataDir = data.Path(), .serviceSeed = 1});
    Pilot pilot(puzzle, driver);
    try {
        pilot.Fly(route);
    } catch (const std::exception& error) {
        Files::Write(scriptFile + ".failed", pilot.Script());
        Fail("{}; {}.failed plays up to there", error.what(), scriptFile);
    }
    Files::Write(scriptFile, pilot.Script());
    fmt::print("played in {:.0f} minutes; achievements:", Time::Elapsed() / 60);
    for (const auto& [id, earned] : AchievementBook::Of(tower)->GetAll()) {
        fmt::print(" {}", id);
    }
    fmt::print("\n");
}

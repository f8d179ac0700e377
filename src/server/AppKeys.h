#pragma once

#include <string>

namespace Server {

/// The two keys that sign requests: one for the menu and the towers, one for the main game.
struct AppKeys {
    std::string tower;
    std::string main;

    /// The keys of a shared server and of its players: "app-keys.json" in `dataDir` when there is
    /// one, else the file of that name in `contentDir`. Throws when it holds no two valid keys.
    static AppKeys Load(const std::string& dataDir, const std::string& contentDir);

    /// The keys kept in `dataDir`; a new random pair, readable only by its owner, when it has none.
    /// A pair that cannot be stored serves this run alone.
    static AppKeys LoadOrCreate(const std::string& dataDir);
};

} // namespace Server

#pragma once

#include "platform/base/Callback.h"
#include "platform/base/SingletonTemplate.h"

class Flowchart;

/// How the shared popups and helpers reach a running tower game. Each game fills in its own entry
/// when its scene starts; the entry reads as empty again once the scene is gone.
struct TowerHooks : SingletonTemplate<TowerHooks> {
    struct Game {
        /// The manager's SetPlayerCanMove.
        Callback<bool> setPlayerCanMove;
        Handle<Flowchart> flowChat;
    };

    Game tower24;
    Game tower50;

    /// The 50-floor game's entry when GlobalData names that game, else the 24-floor game's.
    static const Game& Running();
};

#pragma once

#include "platform/base/Geometry.h"

namespace Deepward {

/// What the map manager leaves to the tutorial while a new player's first run lasts.
class FirstRun {
public:
    virtual ~FirstRun() = default;

    /// Builds the next of the tutorial's two maps and hands it to MapManager::AddMap.
    virtual void UnlockMap() = 0;
    /// The corridor has become the current map.
    virtual void CaptureRuin() = 0;
    /// Whether the party may step on a cell of the room.
    virtual bool CheckMoveValidity(Cell dest) = 0;
    /// The party has reached the city: tell the opening story, then start the real game.
    virtual void ArriveInCity() = 0;
};

} // namespace Deepward

#pragma once

#include "core/ItemDic.h"
#include "headless/HeadlessSession.h"
#include "support/TempDir.h"

namespace Deepward {

/// A new game with no screen in a folder of its own, with short cuts past what a test is not about.
class HeadlessGame : private TempDir, public HeadlessSession {
public:
    static constexpr std::int64_t EPOCH = 1'800'000'000;

    HeadlessGame();

    /// Gives the cost and builds.
    void Build(int buildingId);
    /// Gives the items and heroes, packs them and sets out on the current map.
    void SetOut(const ItemDic& items, const ItemDic& heroes);
    /// Puts the party on a point of the current map.
    void GoTo(int pointId);
};

} // namespace Deepward

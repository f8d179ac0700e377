#pragma once

#include "platform/engine/Singleton.h"

namespace Deepward {

/// The main scene's list of actions that run every frame, in order.
class GameLoopManager : public Singleton<GameLoopManager> {
public:
    /// An action added twice runs twice; one added during the walk runs in that same frame.
    void AddUpdate(const Action& func);
    /// Removes the first equal action. During the walk, that skips one action for the frame.
    void RemoveUpdate(const Action& func);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Action> updateList;
};

} // namespace Deepward

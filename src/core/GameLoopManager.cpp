/*
 * Keeps actions in the order they were added and calls each from the engine's per-frame Update.
 */
#include "core/GameLoopManager.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace Deepward {

void GameLoopManager::AddUpdate(const Action& func) {
    updateList.push_back(func);
}

void GameLoopManager::RemoveUpdate(const Action& func) {
    // An action that is not in the list leaves it unchanged, so callers need not check first.
    if (const auto first = std::ranges::find(updateList, func); first != updateList.end()) {
        updateList.erase(first);
    }
}

void GameLoopManager::Awake() {
    Log::Info("GameLoopManager Awake");
}

void GameLoopManager::Update() {
    // By index, because an action may change the list.
    for (std::size_t index = 0; index < updateList.size(); ++index) {
        updateList[index]();
    }
}

} // namespace Deepward

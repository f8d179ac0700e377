/*
 * Shortens calls to UIManager and BundleManager. Tip does without a UIManager, while Open needs
 * one as the parent of its window.
 */
#include "tower/widgets/TowerUi.h"

#include "services/BundleManager.h"
#include "services/UIManager.h"

namespace TowerUi {

void Tip(const std::string& text) {
    if (UIManager::Instance()) {
        UIManager::Instance()->ShowTips(text);
    }
}

// Returns the condition itself, so that a caller can test and tell in one expression.
bool Require(bool condition, const std::string& tip) {
    if (!condition) {
        Tip(tip);
    }
    return condition;
}

Node& Open(const std::string& path) {
    return *Runekeep::BundleManager::InstantiatePrefab(path, UIManager::Instance()->GetNode());
}

Node& Spawn(const std::string& path, Vec2 position, Handle<Node> parent) {
    return *Runekeep::BundleManager::InstantiatePrefab(path, parent, position);
}

void LoadStartScene() {
    Runekeep::BundleManager::LoadScene("StartScene");
}

} // namespace TowerUi

#pragma once

#include "platform/engine/Component.h"

/// The towers' everyday calls on the popup manager and the resource package.
namespace TowerUi {

/// A passing note; nothing in a scene without popups.
void Tip(const std::string& text);
/// Gives the condition, and shows the tip when it fails.
bool Require(bool condition, const std::string& tip);

/// Opens a window template, such as "Prefabs/UI/Menu", under the UI root.
Node& Open(const std::string& path);
template <class T>
T& Open(const std::string& path) {
    return *Open(path).GetComponent<T>();
}

/// Puts an object template at a point of the world.
Node& Spawn(const std::string& path, Vec2 position, Handle<Node> parent = nullptr);

void LoadStartScene();

} // namespace TowerUi

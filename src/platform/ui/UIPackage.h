#pragma once

#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"

/// The loaded UI packages: named sets of components, with their pictures in a folder. An address
/// is "ui://Package/name", or "ui://id" for an alias that a loaded package declares.
namespace UIPackage {

bool IsAddress(std::string_view url);

/// Reads a package's description and gives its name. Throws when the bytes are damaged.
std::string Add(std::string_view bytes);
bool Exists(std::string_view package);
void Remove(std::string_view package);
std::vector<std::string> ComponentNames(std::string_view package);

/// Builds a component under a parent, or detached. None when there is no such component.
Handle<Node> CreateObject(std::string_view package, std::string_view name,
                          Handle<Node> parent = nullptr);
Handle<Node> CreateObjectFromUrl(std::string_view url, Handle<Node> parent = nullptr);
/// The element of the component at an address, or null.
std::shared_ptr<const Element> FindComponent(std::string_view url);
/// None when the address names no picture.
Sprite FindPicture(std::string_view url);

} // namespace UIPackage

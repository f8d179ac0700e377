#pragma once

#include "platform/engine/Component.h"

/// Builds nodes from the XML of scenes, object templates and UI packages.
namespace Templates {

bool Exists(std::string_view address);
/// The root element of a file of the package; throws when it is missing or damaged.
std::shared_ptr<const Element> Load(std::string_view address);

/// Builds a template as the last child of `parent` and wakes its components. Without a parent,
/// a template whose root is `<object>`, `<sprite>`, `<tilemap>` or `<canvas>` goes into the
/// world and any other into the UI. A missing template is logged and gives none.
Handle<Node> Instantiate(std::string_view address, Handle<Node> parent = nullptr,
                         std::optional<Vec2> worldPosition = std::nullopt);
Node& Instantiate(const std::shared_ptr<const Element>& element, Node& parent,
                  std::optional<Vec2> worldPosition = std::nullopt);
/// Builds an element whose components sleep until Node::AwakeComponents.
Node& Build(const std::shared_ptr<const Element>& element, Node& parent);
/// Another node from the same element as `original`, at its position and as active as it is.
Node& Clone(const Node& original, Node& parent);

/// Whether `<tag>` builds a node, rather than a component or a part of one.
bool MakesNode(std::string_view tag);

using NodeFactory = std::unique_ptr<Node> (*)();
using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterNode(std::string tag, NodeFactory factory);
void RegisterComponent(std::string name, ComponentFactory factory);

/// Makes `<tag>` a T, in place of whatever it was.
template <class T>
void RegisterNode(std::string tag) {
    RegisterNode(std::move(tag), []() -> std::unique_ptr<Node> { return std::make_unique<T>(); });
}
/// Makes `script="name"` attach a T.
template <class T>
void RegisterComponent(std::string name) {
    RegisterComponent(std::move(name),
                      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

} // namespace Templates

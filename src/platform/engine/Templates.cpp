/*
 * Turns XML elements into node trees with components. Load parses and caches a file, Builder makes
 * the nodes and then attaches and configures their components, and Instantiate and Clone set the
 * position and wake the result. Build alone does not call AwakeComponents, so its caller has to,
 * which lets a scene be built whole first. Two tables of kinds decide what a tag means, so a kind
 * must be registered before an element that uses it is built.
 */
#include "platform/engine/Templates.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Element.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tilemap.h"
#include "platform/package/Assets.h"

#include <map>

namespace Templates {
namespace {

constexpr std::string_view EXTENSION = ".xml";

template <class T>
std::unique_ptr<Node> Make() {
    return std::make_unique<T>();
}

std::map<std::string, NodeFactory, std::less<>>& NodeKinds() {
    static std::map<std::string, NodeFactory, std::less<>> kinds = {
        {"node", Make<Node>},     {"component", Make<Node>},    {"object", Make<Node>},
        {"image", Make<Image>},   {"sprite", Make<SpriteNode>}, {"tilemap", Make<Tilemap>},
        {"canvas", Make<Canvas>}, {"camera", Make<Camera>},     {"view", Make<CameraView>},
    };
    return kinds;
}

std::map<std::string, ComponentFactory, std::less<>>& ComponentKinds() {
    // Made on first use, so registrations from other files work during static initialization as
    // well.
    static std::map<std::string, ComponentFactory, std::less<>> kinds;
    return kinds;
}

bool BelongsInWorld(const Element& root) {
    return root.tag == "object" || root.tag == "sprite" || root.tag == "tilemap" ||
           root.tag == "canvas";
}

/// Attributes that say where an element came from.
bool IsNote(const Attribute& attribute) {
    return attribute.name == "name" || attribute.name == "component" ||
           attribute.name == "package" || attribute.name == "bind";
}

/// Builds one tree: the nodes first, then the components, which may look any of them up.
class Builder {
public:
    Node& Build(const std::shared_ptr<const Element>& element, Node& parent) {
        Node& root = CreateNode(element, parent);
        try {
            // Three passes: all nodes, then all components, then their settings, so Configure can
            // rely on every node and component of the tree.
            Fill(root, *element);
            for (const auto& [node, source] : unattached_) {
                Attach(*node, *source);
            }
            for (const auto& [component, source] : attached_) {
                component->Configure(*source);
            }
        } catch (...) {
            // The root already hangs under the parent, so a failed build has to take it out again.
            root.Destroy();
            throw;
        }
        return root;
    }

private:
    static Node& CreateNode(const std::shared_ptr<const Element>& element, Node& parent) {
        const auto kind = NodeKinds().find(element->tag);
        if (kind == NodeKinds().end()) {
            Fail("there is no node <{}>", element->tag);
        }
        Node& node = parent.Adopt(kind->second(), element->Text("name"));
        node.SetSource(element);
        return node;
    }

    void Fill(Node& node, const Element& element) {
        // Components are noted before going deeper, so those of a node are attached ahead of those
        // of its descendants.
        for (const auto& child : element.children) {
            if (child->tag == "script" || ComponentKinds().contains(child->tag)) {
                unattached_.emplace_back(&node, child.get());
            }
        }
        for (const auto& child : element.children) {
            if (NodeKinds().contains(child->tag)) {
                Fill(CreateNode(child, node), *child);
            } else if (child->tag != "script" && !ComponentKinds().contains(child->tag)) {
                node.ReadElement(*child);
            }
        }
        // Attributes are set when the children are in place, and OnBuilt runs for inner nodes
        // before outer ones.
        for (const Attribute& attribute : element.attributes) {
            if (!IsNote(attribute)) {
                node.SetAttribute(attribute);
            }
        }
        node.OnBuilt();
    }

    void Attach(Node& node, const Element& source) {
        // A script element with the type Door and an element with the tag Door name the same
        // component.
        const std::string type = source.tag == "script" ? source.Text("type") : source.tag;
        const auto kind = ComponentKinds().find(type);
        if (kind == ComponentKinds().end()) {
            Fail("{}: the component {} is not registered", node.Path(), type);
        }
        attached_.emplace_back(&node.Attach(kind->second(), false), &source);
    }

    std::vector<std::pair<Node*, const Element*>> unattached_;
    std::vector<std::pair<Component*, const Element*>> attached_;
};

} // namespace

bool Exists(std::string_view address) {
    return Assets::Exists(Assets::Locate(address, EXTENSION));
}

std::shared_ptr<const Element> Load(std::string_view address) {
    // Most files are small and read seldom, so one is kept only while a node built from it lives.
    static std::map<std::string, std::weak_ptr<const Element>> loaded;
    static auto generation = Assets::Generation();
    // A new generation of assets empties the cache, so no element parsed from older files is
    // handed out.
    if (std::exchange(generation, Assets::Generation()) != Assets::Generation()) {
        loaded.clear();
    }
    const std::string location = Assets::Locate(address, EXTENSION);
    // A new entry and an expired one both lock to null, so both lead to parsing.
    std::shared_ptr<const Element> element = loaded[location].lock();
    if (!element) {
        element = Element::Parse(Assets::Read(location));
        loaded[location] = element;
    }
    return element;
}

Node& Build(const std::shared_ptr<const Element>& element, Node& parent) {
    return Builder().Build(element, parent);
}

Handle<Node> Instantiate(std::string_view address, Handle<Node> parent,
                         std::optional<Vec2> worldPosition) {
    // Only a missing template is logged and gives null; a failure while building still reaches the
    // caller.
    if (!Exists(address)) {
        Log::Error("[Templates] there is no template {}", address);
        return nullptr;
    }
    const std::shared_ptr<const Element> element = Load(address);
    Node& root = BelongsInWorld(*element) ? Stage::World() : Stage::Ui();
    // A handle whose node is gone counts as no parent, so the tree goes to the root picked by its
    // tag.
    return Instantiate(element, parent ? *parent : root, worldPosition);
}

Node& Instantiate(const std::shared_ptr<const Element>& element, Node& parent,
                  std::optional<Vec2> worldPosition) {
    Node& node = Build(element, parent);
    if (worldPosition) {
        // Placed before waking, so components find the node where it will be.
        node.SetWorldPosition(*worldPosition);
    }
    node.AwakeComponents();
    return node;
}

Node& Clone(const Node& original, Node& parent) {
    if (!original.Source()) {
        Fail("{} was not built from a template", original.Path());
    }
    Node& clone = Build(original.Source(), parent);
    // Only position and active state are copied; the rest comes from the template. Setting an
    // equal position would needlessly drop the place rules of the clone.
    if (clone.Position() != original.Position()) {
        clone.SetPosition(original.Position());
    }
    clone.SetActive(original.IsActive());
    clone.AwakeComponents();
    return clone;
}

bool MakesNode(std::string_view tag) {
    return NodeKinds().contains(tag);
}

void RegisterNode(std::string tag, NodeFactory factory) {
    // Replaces an earlier factory of the same tag, built-in ones included.
    NodeKinds()[std::move(tag)] = factory;
}

void RegisterComponent(std::string name, ComponentFactory factory) {
    ComponentKinds()[std::move(name)] = factory;
}

} // namespace Templates

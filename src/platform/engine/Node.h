#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"
#include "platform/base/Handle.h"
#include "platform/engine/Layout.h"
#include "platform/render/BoxStyle.h"
#include "platform/render/Transform.h"

#include <memory>
#include <utility>

class Component;
class Painter;
struct Element;

/// What the pointer does on a node or on anything inside it. Events rise from the node that was
/// hit to its ancestors; a move and the release go to those who heard the press, wherever the
/// pointer is by then. Pointer::Position tells where.
struct PointerEvents {
    Event<> click;
    Event<> down;
    Event<> move;
    Event<> up;
    /// The pressed pointer has left the node.
    Event<> leave;
};

/// An object of the scene, and the base of every widget. A parent owns its children.
///
/// Under Stage::Ui() the unit is the design pixel, y points down and the position is the top left
/// corner. Under Stage::World() the unit is the cell, y points up and a sprite's position is its
/// centre.
class Node : public Object {
public:
    Node();
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // The tree.

    /// None for a root and for a detached node.
    Handle<Node> Parent() const;
    /// A snapshot: children may be added and destroyed while it is walked.
    std::vector<Handle<Node>> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws on a bad index or kind.
    template <class T = Node>
    T& ChildAt(int index) const {
        return RawChildAt(index).To<T>();
    }
    /// -1 when it is no child of this node.
    int IndexOf(const Node& child) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsInside(const Node& ancestor) const;

    /// The node at a path such as "Bg/Title", active or not; none when missing or of another
    /// kind. Nodes without a name only group: the search looks through them.
    template <class T = Node>
    Handle<T> Find(std::string_view path) const {
        return dynamic_cast<T*>(RawFind(path));
    }
    /// Like Find, but the path may start at any depth (the nearest wins), and failing throws.
    template <class T = Node>
    T& Get(std::string_view path) const {
        return RawGet(path).To<T>();
    }
    /// The first node below this one with that name or path, or with that tag.
    Handle<Node> FindDeep(std::string_view path) const;
    Handle<Node> FindWithTag(std::string_view tag) const;
    /// This node as a T; throws when it is of another kind.
    template <class T>
    T& To() {
        auto* converted = dynamic_cast<T*>(this);
        if (converted == nullptr) {
            ThrowWrongKind(typeid(T));
        }
        return *converted;
    }

    /// Makes a new last child.
    template <class T = Node>
    T& Add(std::string name = "") {
        return static_cast<T&>(Adopt(std::make_unique<T>(), std::move(name)));
    }
    Node& Adopt(std::unique_ptr<Node> child, std::string name = "");
    /// Moves a node here from wherever it is, keeping its local position; -1 is the end.
    void AddChild(Node& child, int index = -1);
    /// Moves this node to another parent, keeping its world position.
    void MoveTo(Node& parent);
    /// Takes it out of the scene. It lives on, inactive, until it is added again or the scene ends.
    void Detach();
    /// A child of a root that is not destroyed when another scene is loaded.
    void KeepAcrossScenes() { persistent_ = true; }
    bool IsKeptAcrossScenes() const { return persistent_; }

    /// Dead at once, with its children and components; freed at the end of the frame. A second
    /// call does nothing.
    void Destroy();
    void DestroyAtFrameEnd();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    // Components. Include Component.h to use these.

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    /// With `awake` false the creation hook waits for AwakeComponents.
    Component& Attach(std::unique_ptr<Component> component, bool awake = true);
    std::vector<Handle<Component>> Components() const;
    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* wanted = dynamic_cast<T*>(component.get())) {
                return wanted;
            }
        }
        return nullptr;
    }
    /// Of this node and all below it, active or not, in tree order.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> found;
        for (Component* component : AllComponents()) {
            if (auto* wanted = dynamic_cast<T*>(component)) {
                found.push_back(wanted);
            }
        }
        return found;
    }
    /// Calls the handler of that name in every component of this node; false when none has one.
    bool SendMessage(std::string_view message, const std::string& argument = "");

    // State. An inactive node is not drawn and its components rest; an invisible one is only not
    // drawn. Both hold for everything inside, as do alpha, tint, grayed and touchable.

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    /// Whether it is active, visible and on its controller's page, whatever its ancestors are.
    bool IsShown() const { return active_ && visible_ && hiddenByPages_ == 0; }
    bool IsShownInHierarchy() const;
    void HideByPage(bool hidden);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    bool IsGrayed() const { return grayed_; }
    void SetGrayed(bool grayed);
    /// The pointer passes through an untouchable node.
    bool IsTouchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    /// Disabled is grayed and untouchable.
    void SetEnabled(bool enabled);
    bool ClipsChildren() const { return clips_; }
    void SetClipsChildren(bool clips);
    /// Higher orders are drawn later, whatever the tree says. Without one, the parent's holds.
    std::optional<int> SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    const BoxStyle& Box() const { return box_; }

    // Place. Setting a position or a size in code ends the layout's rule for it.

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void SetX(float x);
    void SetY(float y);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Follows the parent's size from now on.
    void FillParent();
    /// Follows the content from now on: a row's width, otherwise the height.
    void ResizeToFit();
    /// A shift on top of the position, for animations: the layout leaves it alone.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// Scale and rotation (degrees, clockwise in the UI) are about the pivot, by default the
    /// centre.
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    /// The point that lies at the position, in shares of the size.
    void SetAnchor(Vec2 anchor);

    /// The position in the root's space: world units, or design pixels in the UI.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 LocalToWorld(Vec2 point) const;
    Vec2 WorldToLocal(Vec2 point) const;
    /// The node's box in its own space, whose origin is the anchor.
    Rect LocalBounds() const;
    Rect WorldBounds() const;
    /// From this node's space into its parent's.
    virtual Transform LocalTransform() const;

    // Input.

    PointerEvents& Pointer();
    Event<>& OnClick() { return Pointer().click; }
    /// Null until something has listened.
    const PointerEvents* PointerListeners() const { return pointerEvents_.get(); }
    /// Whether the pointer stops here: it does on a filled box and on a node with listeners.
    virtual bool BlocksPointer() const;
    /// Whether a player can do something with it.
    virtual bool IsPressable() const;

    // For widgets, templates and the renderer.

    /// Sets what the XML attribute of that name sets; throws on an unknown one.
    virtual void SetAttribute(const Attribute& attribute);
    /// A child element that is neither a node nor a component.
    virtual void ReadElement(const Element& element);
    /// Called once a template has given it its children and attributes.
    virtual void OnBuilt() {}
    /// Draws the node itself, in its own space.
    virtual void Draw(Painter& painter) const;
    /// Before anything of a picture is drawn, starts the work that Draw will need from the painter
    /// in the same state, so that it goes on meanwhile.
    virtual void PrepareDraw(Painter& /*painter*/) const {}
    /// Whether Draw may paint outside the bounds by more than a shadow.
    virtual bool DrawsBeyondBounds() const { return false; }
    /// Whether Draw hides everything behind the bounds.
    virtual bool IsOpaque() const { return box_.IsOpaque(); }
    /// What a player reads on the node itself, without markup.
    virtual std::string ReadableText() const { return {}; }
    /// How far the children are scrolled.
    virtual Vec2 ContentOffset() const { return {}; }
    /// This node's units per unit of its parent.
    virtual float Density() const { return 1; }

    /// The element that a template built it from; null for a node made in code.
    const std::shared_ptr<const Element>& Source() const { return source_; }
    void SetSource(std::shared_ptr<const Element> source) { source_ = std::move(source); }
    /// Gives the components here and below the hooks that they are due.
    void AwakeComponents();
    /// Brings the places and sizes of the whole tree up to date.
    void UpdateLayout() const;
    /// The children, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }

protected:
    /// The size that the content asks for, given the size so far. A flow asks for its children's.
    virtual Vec2 MeasureContent(Vec2 size);
    /// The size or the content has changed.
    virtual void OnLayout() {}
    virtual void OnDestroyed() {}
    /// The point that the layout measures the children from: the top left corner.
    virtual Vec2 ChildOrigin() const { return -(anchor_ * size_); }
    void MarkLayoutDirty();
    /// The extent of the children after the last layout.
    Vec2 ContentSize() const { return contentSize_; }
    bool HasAutoWidth() const { return horizontal_.automatic; }
    bool HasAutoHeight() const { return vertical_.automatic; }
    void SetAutoSize(bool width, bool height);
    const Flow& GetFlow() const { return flow_; }

private:
    friend class Component;
    friend class NodeLayout;

    Node& RawChildAt(int index) const;
    Node* RawFind(std::string_view path) const;
    Node* FindChild(std::string_view name) const;
    Node& RawGet(std::string_view path) const;
    [[noreturn]] void ThrowWrongKind(const std::type_info& wanted) const;
    std::vector<Component*> AllComponents() const;
    std::unique_ptr<Node> LeaveParent();
    void Insert(std::unique_ptr<Node> child, int index);
    void MarkTreeDead();
    void OnShownChanged();
    Transform WorldTransform() const;
    bool SetPlaceAttribute(const Attribute& attribute);
    bool SetBoxAttribute(const Attribute& attribute);

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<PointerEvents> pointerEvents_;
    std::shared_ptr<const Element> source_;

    Vec2 position_;
    Vec2 size_;
    Vec2 offset_;
    Vec2 scale_{1, 1};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 anchor_;
    Vec2 contentSize_;
    float rotation_ = 0;
    AxisRule horizontal_;
    AxisRule vertical_;
    Flow flow_;

    BoxStyle box_;
    Color tint_;
    float alpha_ = 1;
    std::optional<int> sortingOrder_;
    std::optional<bool> blocks_;
    int hiddenByPages_ = 0;
    bool active_ = true;
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    bool clips_ = false;
    bool floats_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
    bool layoutDirty_ = true;
};

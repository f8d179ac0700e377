// A node's place in the tree, its components and its life. NodeLook.cpp has the rest.

#include "platform/engine/Node.h"

#include "platform/base/Error.h"
#include "platform/base/Graveyard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Stage.h"

#include <algorithm>

namespace {

/// The nearest node below `top` for which `find` gives something.
template <class Finder>
Node* SearchBreadthFirst(const Node& top, Finder find) {
    // The queue grows while it is walked, so it is read by index; an iterator would not survive
    // push_back. `top` is tried first, then each level before the one below it.
    std::vector<const Node*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (Node* found = find(*queue[next])) {
            return found;
        }
        for (const auto& child : queue[next]->ChildList()) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Node::Node() = default;

Node::~Node() = default;

std::string Node::Path() const {
    const std::string above = parent_ != nullptr ? parent_->Path() : "";
    // A nameless node adds neither a name nor a slash, so a "Title" in a nameless group under "Bg"
    // is still "Bg/Title".
    return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

Handle<Node> Node::Parent() const {
    // A detached node really hangs under the backstage, which is reported as no parent.
    return parent_ == &Stage::Backstage() ? nullptr : parent_;
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.emplace_back(child.get());
    }
    return children;
}

Node& Node::RawChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Fail("{} has no child {}", Path(), index);
    }
    return *children_[static_cast<std::size_t>(index)];
}

int Node::IndexOf(const Node& child) const {
    // Compares addresses, not names, since siblings may share a name.
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

int Node::SiblingIndex() const {
    return parent_ != nullptr ? parent_->IndexOf(*this) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        // The node leaves the list before it is inserted again, so the index counts the other
        // siblings only: in A, B, C, moving A to 1 gives B, A, C.
        parent_->AddChild(*this, index);
    }
}

bool Node::IsInside(const Node& ancestor) const {
    // A node counts as inside itself; AddChild relies on this to refuse a node as its own child.
    return this == &ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

// Children with the name itself win over those in nameless groups, even when the group comes
// earlier. Only then are the groups searched, in order.
Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    for (const auto& child : children_) {
        if (Node* found = child->name_.empty() ? child->FindChild(name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Node* Node::RawFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Takes one name per call. Without a slash, substr gets npos and yields the whole rest. There
    // is no backtracking: for "Bg/Title" only the first "Bg" found is searched for a "Title".
    Node* child = path.empty() ? nullptr : FindChild(path.substr(0, slash));
    if (child == nullptr || slash == std::string_view::npos) {
        return child;
    }
    return child->RawFind(path.substr(slash + 1));
}

Handle<Node> Node::FindDeep(std::string_view path) const {
    // Tries the whole path from this node, then from each node below, so a second "Bg" deeper down
    // gets its turn when the first has no "Title".
    return SearchBreadthFirst(*this, [path](const Node& node) { return node.RawFind(path); });
}

Handle<Node> Node::FindWithTag(std::string_view tag) const {
    return SearchBreadthFirst(*this, [tag](const Node& node) -> Node* {
        // Looks at the tags of the children, so this node's own tag never matches.
        const auto found = std::ranges::find_if(
            node.children_, [tag](const auto& child) { return child->tag_ == tag; });
        return found != node.children_.end() ? found->get() : nullptr;
    });
}

Node& Node::RawGet(std::string_view path) const {
    const Handle<Node> found = FindDeep(path);
    if (!found) {
        Fail("{} has no \"{}\"", Path(), path);
    }
    return *found;
}

void Node::ThrowWrongKind(const std::type_info& wanted) const {
    Fail("{} is a {}, not a {}", Path(), TypeName(typeid(*this)), TypeName(wanted));
}

void Node::Insert(std::unique_ptr<Node> child, int index) {
    child->parent_ = this;
    // A negative index, or one past the end, appends.
    const int at = index < 0 ? ChildCount() : std::min(index, ChildCount());
    children_.insert(children_.begin() + at, std::move(child));
    MarkLayoutDirty();
}

// Hands the ownership to the caller. The node must have a parent; AddChild and Destroy check that
// first. The pointer is moved out before the slot is erased, or erasing would delete the node.
std::unique_ptr<Node> Node::LeaveParent() {
    Node* parent = std::exchange(parent_, nullptr);
    const auto slot = parent->children_.begin() + parent->IndexOf(*this);
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children_.erase(slot);
    parent->MarkLayoutDirty();
    return self;
}

// Unlike AddChild, this wakes no components; those attached afterwards get their hooks from
// Attach.
Node& Node::Adopt(std::unique_ptr<Node> child, std::string name) {
    if (!IsAlive()) {
        Fail("{} is destroyed and takes no children", Path());
    }
    Node& adopted = *child;
    adopted.name_ = std::move(name);
    Insert(std::move(child), -1);
    return adopted;
}

void Node::AddChild(Node& child, int index) {
    // A root has no owner to be taken from, and a node moved below itself would cut its whole
    // branch off the tree.
    if (!IsAlive() || !child.IsAlive() || child.parent_ == nullptr || IsInside(child)) {
        Fail("{} cannot become a child of {}", child.Path(), Path());
    }
    Insert(child.LeaveParent(), index);
    // The new ancestors may differ in being active, so the components of the moved branch have to
    // follow.
    child.AwakeComponents();
}

void Node::MoveTo(Node& parent) {
    // Read before the move, because the same local position means another place under the new
    // parent.
    const Vec2 position = WorldPosition();
    parent.AddChild(*this);
    SetWorldPosition(position);
}

void Node::Detach() {
    if (IsAlive()) {
        // The backstage becomes the owner, which keeps the node alive outside the scene.
        Stage::Backstage().AddChild(*this);
    }
}

void Node::Destroy() {
    if (!IsAlive() || destroying_ || parent_ == nullptr) {
        return;
    }
    // Set before the components end, since one of them may call Destroy on this node again. They
    // end while the node is still alive and in its place; only then is the branch marked dead,
    // taken from its parent and buried.
    destroying_ = true;
    for (Component* component : AllComponents()) {
        component->End();
    }
    MarkTreeDead();
    Graveyard::Bury(std::shared_ptr<Node>(LeaveParent()));
}

// Goes from the top down and skips branches that died earlier. OnDestroyed runs before MarkDead,
// so a widget is still alive in its own hook.
void Node::MarkTreeDead() {
    if (!IsAlive()) {
        return;
    }
    OnDestroyed();
    MarkDead();
    for (const auto& component : components_) {
        component->MarkDead();
    }
    for (const auto& child : children_) {
        child->MarkTreeDead();
    }
}

void Node::DestroyAtFrameEnd() {
    Stage::DestroyAtFrameEnd(*this);
}

void Node::DestroyAfter(float seconds) {
    Scheduler::Invokes().Add({this, &Node::DestroyAtFrameEnd}, seconds, 0, 1);
}

void Node::DestroyChildren() {
    // Walks a snapshot of handles, as ending one child may destroy a sibling, whose handle is then
    // empty.
    for (const Handle<Node>& child : Children()) {
        if (child) {
            child->Destroy();
        }
    }
}

Component& Node::Attach(std::unique_ptr<Component> component, bool awake) {
    if (!IsAlive()) {
        Fail("{} is destroyed and takes no components", Path());
    }
    // The component is stored and knows its node before FollowActivity, so its hooks can already
    // use the node and find the component there.
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    if (awake) {
        attached.FollowActivity(IsActiveInHierarchy());
    }
    return attached;
}

std::vector<Handle<Component>> Node::Components() const {
    std::vector<Handle<Component>> components;
    for (const auto& component : components_) {
        components.emplace_back(component.get());
    }
    return components;
}

// The pointers stay valid for the frame, since whatever dies meanwhile is only buried.
std::vector<Component*> Node::AllComponents() const {
    std::vector<Component*> all;
    // The lambda receives itself as `self` in order to recurse. A node's own components come
    // before those of its children.
    const auto collect = [&all](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_) {
            all.push_back(component.get());
        }
        for (const auto& child : node.children_) {
            self(self, *child);
        }
    };
    collect(collect, *this);
    return all;
}

void Node::AwakeComponents() {
    for (Component* component : AllComponents()) {
        // The activity is asked anew for each component, because the hooks of an earlier one may
        // have switched nodes on or off.
        component->FollowActivity(component->GetNode().IsActiveInHierarchy());
    }
}

bool Node::SendMessage(std::string_view message, const std::string& argument) {
    bool received = false;
    // Every component gets the message, even after one has handled it. The handles allow for a
    // handler that destroys other components.
    for (const Handle<Component>& component : Components()) {
        if (component && component->Receive(message, argument)) {
            received = true;
        }
    }
    return received;
}

bool Node::IsActiveInHierarchy() const {
    // A dead node is never active, whatever its own flag says, and one inactive ancestor is enough
    // to rest the whole branch.
    return IsAlive() && active_ && (parent_ == nullptr || parent_->IsActiveInHierarchy());
}

void Node::SetActive(bool active) {
    if (active != active_) {
        active_ = active;
        OnShownChanged();
        // Reaches the whole branch, since the activity of everything below depends on this flag.
        AwakeComponents();
    }
}

PointerEvents& Node::Pointer() {
    if (!pointerEvents_) {
        pointerEvents_ = std::make_unique<PointerEvents>();
    }
    return *pointerEvents_;
}

bool Node::BlocksPointer() const {
    // A click or down listener stops the pointer even when `blocks_` is false. Otherwise `blocks_`
    // decides, and if it is unset, the fill does. Listeners for move, up or leave alone do not
    // count.
    const bool listens = pointerEvents_ && (pointerEvents_->click.HasListeners() ||
                                            pointerEvents_->down.HasListeners());
    return listens || blocks_.value_or(box_.HasFill());
}

bool Node::IsPressable() const {
    // Only a click counts, so a node that listens for down blocks the pointer without being
    // pressable.
    return pointerEvents_ && pointerEvents_->click.HasListeners();
}

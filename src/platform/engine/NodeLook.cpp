// How a node looks and where it lies. Node.cpp has the tree, NodeAttributes.cpp the XML.

#include "platform/engine/Node.h"
#include "platform/engine/NodeLayout.h"
#include "platform/engine/Stage.h"
#include "platform/render/Painter.h"

namespace {

/// Changes a field, and asks for a new picture if that can be seen.
template <class T>
void Change(const Node& node, T& field, const T& value) {
    if (field != value) {
        field = value;
        if (node.IsShownInHierarchy()) {
            Stage::Invalidate();
        }
    }
}

} // namespace

void Node::OnShownChanged() {
    // The parent is marked, not this node: it has to lay out its children anew, and a node just
    // hidden would fail the check in MarkLayoutDirty and ask for no new picture.
    if (parent_ != nullptr) {
        parent_->MarkLayoutDirty();
    }
}

void Node::SetVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        OnShownChanged();
    }
}

void Node::HideByPage(bool hidden) {
    // A count, not a flag: after two calls with true, one with false still leaves 1. Repeats are
    // not filtered, so calls must come in pairs.
    hiddenByPages_ += hidden ? 1 : -1;
    OnShownChanged();
}

bool Node::IsShownInHierarchy() const {
    return IsShown() && (parent_ == nullptr || parent_->IsShownInHierarchy());
}

void Node::SetAlpha(float alpha) {
    Change(*this, alpha_, alpha);
}

void Node::SetTint(Color tint) {
    Change(*this, tint_, tint);
}

void Node::SetGrayed(bool grayed) {
    Change(*this, grayed_, grayed);
}

void Node::SetEnabled(bool enabled) {
    SetGrayed(!enabled);
    SetTouchable(enabled);
}

void Node::SetClipsChildren(bool clips) {
    Change(*this, clips_, clips);
}

void Node::SetSortingOrder(int order) {
    // sortingOrder_ is optional, so an order of 0 differs from none.
    Change(*this, sortingOrder_, std::optional(order));
}

void Node::SetOffset(Vec2 offset) {
    Change(*this, offset_, offset);
}

void Node::SetScale(Vec2 scale) {
    Change(*this, scale_, scale);
}

void Node::SetRotation(float degrees) {
    Change(*this, rotation_, degrees);
}

void Node::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    MarkLayoutDirty();
}

void Node::MarkLayoutDirty() {
    // The walk goes up to the root because Run does not enter a clean node, so one clean ancestor
    // would cut this node off.
    for (Node* node = this; node != nullptr; node = node->parent_) {
        node->layoutDirty_ = true;
    }
    if (IsShownInHierarchy()) {
        Stage::Invalidate();
    }
}

void Node::UpdateLayout() const {
    // Laying out only brings cached values up to date.
    auto* root = const_cast<Node*>(this);
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    // Layout starts at the root because sizes can come from the parents. During a running layout
    // this returns at once, and callers read the values reached so far.
    NodeLayout::Update(*root);
}

Vec2 Node::MeasureContent(Vec2 /*size*/) {
    return contentSize_;
}

Vec2 Node::Position() const {
    UpdateLayout();
    return position_;
}

void Node::SetPosition(Vec2 position) {
    SetX(position.x);
    SetY(position.y);
}

void Node::SetX(float x) {
    // The rule goes first, or Place would overwrite the new position in the next layout.
    horizontal_.DropPlace();
    Change(*this, position_.x, x);
}

void Node::SetY(float y) {
    vertical_.DropPlace();
    Change(*this, position_.y, y);
}

Vec2 Node::Size() const {
    UpdateLayout();
    return size_;
}

void Node::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Node::SetWidth(float width) {
    horizontal_.DropExtent();
    if (std::exchange(size_.x, width) != width) {
        MarkLayoutDirty();
    }
}

void Node::SetHeight(float height) {
    vertical_.DropExtent();
    if (std::exchange(size_.y, height) != height) {
        MarkLayoutDirty();
    }
}

void Node::FillParent() {
    // Replacing the whole rule also clears a center, which Place would prefer to stretch.
    horizontal_ = {.start = Length{}, .stretch = true};
    vertical_ = horizontal_;
    MarkLayoutDirty();
}

void Node::ResizeToFit() {
    const bool isRow = flow_.kind == Flow::Kind::Row;
    SetAutoSize(isRow, !isRow);
}

void Node::SetAutoSize(bool width, bool height) {
    for (AxisRule* rule : {width ? &horizontal_ : nullptr, height ? &vertical_ : nullptr}) {
        // An axis passed as false is left as it is, not switched back from automatic.
        if (rule != nullptr) {
            rule->DropExtent();
            rule->automatic = true;
        }
    }
    MarkLayoutDirty();
}

Transform Node::LocalTransform() const {
    Transform transform{.scale = scale_, .degrees = rotation_};
    const Vec2 pivot = (pivot_ - anchor_) * size_;
    // Keeps the pivot still under scale and rotation: with a size of 100, an anchor of 0 and a
    // pivot of 0.5, doubling moves the point 50 to 100, so the origin moves back by 50. Apply must
    // run before the origin is set.
    transform.origin = position_ + offset_ + (pivot - transform.Apply(pivot));
    return transform;
}

// Reads position_ and size_ as they are, so a caller has to bring the layout up to date first.
Transform Node::WorldTransform() const {
    Transform local = LocalTransform();
    if (parent_ == nullptr) {
        return local;
    }
    local.origin -= parent_->ContentOffset();
    return parent_->WorldTransform().Then(local);
}

Vec2 Node::LocalToWorld(Vec2 point) const {
    UpdateLayout();
    return WorldTransform().Apply(point);
}

Vec2 Node::WorldToLocal(Vec2 point) const {
    UpdateLayout();
    return WorldTransform().Unapply(point);
}

Vec2 Node::WorldPosition() const {
    return parent_ != nullptr ? parent_->LocalToWorld(Position() - parent_->ContentOffset())
                              : Position();
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(parent_ != nullptr ? parent_->WorldToLocal(position) + parent_->ContentOffset()
                                   : position);
}

Rect Node::LocalBounds() const {
    // Local coordinates start at the anchor: a width of 100 with an anchor of 0.5 spans -50 to 50.
    return {-anchor_.x * size_.x, -anchor_.y * size_.y, size_.x, size_.y};
}

Rect Node::WorldBounds() const {
    UpdateLayout();
    return WorldTransform().Apply(LocalBounds());
}

void Node::Draw(Painter& painter) const {
    if (box_.IsVisible()) {
        painter.DrawBox(LocalBounds(), box_);
    }
}

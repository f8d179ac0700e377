#pragma once

#include "platform/engine/Node.h"
#include "platform/render/Painter.h"

/// Everything on screen at one moment, from back to front. Drawing walks it forwards and the hit
/// test backwards, so the two always agree. It must not be kept while nodes change.
class DisplayList {
public:
    struct Item {
        Node* node;
        PaintState state;
        /// In design pixels, not clipped.
        Rect bounds;
        int order;
        bool touchable;

        Rect VisibleBounds() const { return bounds.Intersection(state.clip); }
    };

    DisplayList();

    const std::vector<Item>& Items() const { return items_; }
    /// Null when the node is not on screen.
    const Item* ItemOf(const Node& node) const;
    /// The topmost node that stops the pointer at a point.
    Handle<Node> HitTest(Vec2 point) const;
    /// A point at which the pointer would reach the node or something inside it.
    std::optional<Vec2> ReachablePoint(const Node& node) const;
    /// The index of the last item that hides all before it, or 0.
    std::size_t FirstUncovered() const;

    void Draw(Painter& painter) const;

private:
    void AddLayer(Node& root, const Item& parent);
    void Collect(Node& node, const Item& parent, std::vector<Item>& layer);
    void AddWorld(const class Camera& camera, const Item& viewport, bool touchable);

    std::vector<Item> items_;
};

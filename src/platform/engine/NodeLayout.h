#pragma once

#include "platform/engine/Node.h"

/// Works out the sizes and places of a node's children from their rules and the node's flow.
class NodeLayout {
public:
    /// Lays out whatever has changed in a tree.
    static void Update(Node& root);

private:
    /// One direction, so that rows and columns share their code.
    struct Axis {
        float Vec2::*of;
        AxisRule Node::*rule;
    };
    static const Axis X, Y;

    explicit NodeLayout(Node& node);

    static void Run(Node& node);
    static void Resize(Node& child, Vec2 size);
    static float ExtentOf(const Node& child, const Axis& axis, float room);
    static void Fit(Node& child, Vec2 room);
    static void SetStart(Node& child, const Axis& axis, float start);
    static void Place(Node& child, const Axis& axis, float origin, float room);
    static float Reach(const Node& child, const Axis& axis, float origin);

    /// Each gives the extent of the children, without padding.
    Vec2 Arrange();
    Vec2 ArrangeFreely();
    Vec2 ArrangeLine(const Axis& along, const Axis& across, float gap);
    Vec2 ArrangeGrid();
    float SizeLine(const Axis& along, float gap);

    Node& node_;
    Vec2 origin_;
    Vec2 room_;
    std::vector<Node*> members_;
};

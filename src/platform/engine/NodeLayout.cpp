/*
 * Lays out a dirty node tree from the top down. Update enters at the root and Run handles one
 * node: it arranges the children, which runs each of them in turn through Fit or Resize, and then
 * fits the node to its content if a rule is automatic. Arrange sorts out floating and hidden
 * children and passes the others to the arranger for the flow's kind. Sizes are settled before
 * places, because anchors and alignment are worked out from the final size.
 */
#include "platform/engine/NodeLayout.h"

#include <algorithm>

const NodeLayout::Axis NodeLayout::X{&Vec2::x, &Node::horizontal_};
const NodeLayout::Axis NodeLayout::Y{&Vec2::y, &Node::vertical_};

namespace {

Vec2 Padding(const Flow& flow) {
    return {flow.padLeft + flow.padRight, flow.padTop + flow.padBottom};
}

float Margin(const std::optional<Length>& length, float room) {
    return length ? length->Of(room) : 0;
}

} // namespace

void NodeLayout::Update(Node& root) {
    // Measuring asks nodes for their size, which would come back here.
    static bool running = false;
    if (running || !root.layoutDirty_) {
        return;
    }
    struct Flag {
        Flag() { running = true; }
        ~Flag() { running = false; }
    } flag;
    Run(root);
}

NodeLayout::NodeLayout(Node& node)
    : node_(node), origin_(node.ChildOrigin() + Vec2{node.flow_.padLeft, node.flow_.padTop}),
      room_(node.size_ - Padding(node.flow_)) {}

void NodeLayout::Run(Node& node) {
    if (!node.layoutDirty_) {
        return;
    }
    // Cleared before the work, so that a mark set by OnLayout below is not wiped by this run.
    node.layoutDirty_ = false;
    node.contentSize_ = NodeLayout(node).Arrange() + Padding(node.flow_);
    if (node.horizontal_.automatic || node.vertical_.automatic) {
        const Vec2 wanted = node.MeasureContent(node.size_);
        const Vec2 size{
            node.horizontal_.automatic ? node.horizontal_.Automatic(wanted.x) : node.size_.x,
            node.vertical_.automatic ? node.vertical_.Automatic(wanted.y) : node.size_.y};
        if (size != node.size_) {
            // The new size changes the room, so the children are arranged again. This takes a
            // fresh NodeLayout, because room_ is set at construction and Arrange appends to
            // members_.
            node.size_ = size;
            node.contentSize_ = NodeLayout(node).Arrange() + Padding(node.flow_);
        }
    }
    node.OnLayout();
}

void NodeLayout::Resize(Node& child, Vec2 size) {
    if (size != child.size_) {
        child.size_ = size;
        child.layoutDirty_ = true;
    }
    Run(child);
}

// A stretched child gets the room less its margins: 200 with margins of 10 and 30 gives 160.
// Without stretch or extent it keeps the size it has.
float NodeLayout::ExtentOf(const Node& child, const Axis& axis, float room) {
    const AxisRule& rule = child.*axis.rule;
    if (rule.stretch) {
        return std::max(0.0F, room - Margin(rule.start, room) - Margin(rule.end, room));
    }
    return rule.extent ? std::max(0.0F, rule.extent->Of(room)) : child.size_.*axis.of;
}

void NodeLayout::Fit(Node& child, Vec2 room) {
    Resize(child, {ExtentOf(child, X, room.x), ExtentOf(child, Y, room.y)});
}

void NodeLayout::SetStart(Node& child, const Axis& axis, float start) {
    // position_ is where the anchor lies, not the near edge: a start of 10, a size of 100 and an
    // anchor of 0.5 give 60.
    child.position_.*axis.of = start + child.anchor_.*axis.of * child.size_.*axis.of;
}

void NodeLayout::Place(Node& child, const Axis& axis, float origin, float room) {
    const AxisRule& rule = child.*axis.rule;
    const float spare = room - child.size_.*axis.of;
    if (rule.center) {
        // With a room of 300, a size of 100 and a center of 20, the spare 200 is halved and the
        // child starts at 120. The center wins over stretch, end and start.
        SetStart(child, axis, origin + spare / 2 + *rule.center);
    } else if (rule.stretch) {
        SetStart(child, axis, origin + Margin(rule.start, room));
    } else if (rule.end) {
        SetStart(child, axis, origin + spare - rule.end->Of(room));
    } else if (rule.start) {
        // A lone start places the anchor itself, so SetStart is not used; Reach counts on this.
        // Without any rule the position stays as it was.
        child.position_.*axis.of = origin + rule.start->Of(room);
    }
}

/// How much room a child asks for; one that follows its parent's extent asks for none.
float NodeLayout::Reach(const Node& child, const Axis& axis, float origin) {
    const AxisRule& rule = child.*axis.rule;
    const float extent = child.size_.*axis.of;
    // Counting such a child would make the parent's size depend on itself.
    if (rule.stretch || (rule.extent && rule.extent->share != 0)) {
        return 0;
    }
    if (rule.center || rule.end) {
        return extent + Margin(rule.end, 0);
    }
    const float start = rule.start ? rule.start->offset : child.position_.*axis.of - origin;
    // Only the part beyond the anchor counts: a start of 10, an extent of 100 and an anchor of 0.5
    // reach to 60.
    return start + extent * (1 - child.anchor_.*axis.of);
}

Vec2 NodeLayout::Arrange() {
    for (const auto& child : node_.children_) {
        if (child->floats_) {
            // Floating children use the whole node, padding included, and add nothing to the
            // content size.
            Fit(*child, node_.size_);
            Place(*child, X, node_.ChildOrigin().x, node_.size_.x);
            Place(*child, Y, node_.ChildOrigin().y, node_.size_.y);
        } else if (child->IsShown() || node_.flow_.kind == Flow::Kind::None) {
            members_.push_back(child.get());
        } else {
            // A hidden child takes no place in the line or grid, but its own tree is still brought
            // up to date.
            Fit(*child, room_);
        }
    }
    switch (node_.flow_.kind) {
    case Flow::Kind::Column:
        return ArrangeLine(Y, X, node_.flow_.gapY);
    case Flow::Kind::Row:
        return ArrangeLine(X, Y, node_.flow_.gapX);
    case Flow::Kind::Grid:
        return ArrangeGrid();
    default:
        return ArrangeFreely();
    }
}

Vec2 NodeLayout::ArrangeFreely() {
    Vec2 content;
    for (Node* child : members_) {
        Fit(*child, room_);
        for (const Axis& axis : {X, Y}) {
            Place(*child, axis, origin_.*axis.of, room_.*axis.of);
            if (child->IsShown()) {
                content.*axis.of =
                    std::max(content.*axis.of, Reach(*child, axis, origin_.*axis.of));
            }
        }
    }
    return content;
}

/// Sizes the members of a row or column, and gives the length of the line.
float NodeLayout::SizeLine(const Axis& along, float gap) {
    float length = members_.empty() ? 0 : gap * static_cast<float>(members_.size() - 1);
    std::vector<Node*> flexible;
    for (Node* child : members_) {
        AxisRule& rule = child->*along.rule;
        if (rule.stretch && (node_.*along.rule).automatic) {
            // There is nothing to share in a parent that only wraps its children.
            rule.stretch = false;
            rule.automatic = true;
            child->layoutDirty_ = true;
        }
        length += Margin(rule.start, room_.*along.of);
        if (rule.stretch) {
            flexible.push_back(child);
        } else {
            Fit(*child, room_);
            // Read after Fit, as an automatic child may have ended up with another size than it
            // was given.
            length += child->size_.*along.of;
        }
    }
    // In a room of 300 with a gap of 10, one child of 80 and two stretched ones leave 300 - 20 -
    // 80 = 200, so each gets 100. A line that is too long leaves them 0.
    const float spare = std::max(0.0F, room_.*along.of - length);
    for (Node* child : flexible) {
        Vec2 size{ExtentOf(*child, X, room_.x), ExtentOf(*child, Y, room_.y)};
        size.*along.of = spare / static_cast<float>(flexible.size());
        Resize(*child, size);
    }
    return flexible.empty() ? length : length + spare;
}

Vec2 NodeLayout::ArrangeLine(const Axis& along, const Axis& across, float gap) {
    Vec2 content;
    content.*along.of = SizeLine(along, gap);
    const float spare = std::max(0.0F, room_.*along.of - content.*along.of);
    float next = origin_.*along.of + AlignedOffset(node_.flow_.justify, spare);
    for (Node* child : members_) {
        next += Margin((child->*along.rule).start, room_.*along.of);
        SetStart(*child, along, next);
        next += child->size_.*along.of + gap;

        const AxisRule& rule = child->*across.rule;
        const float room = room_.*across.of;
        if (rule.center || rule.end || Margin(rule.start, room) != 0) {
            Place(*child, across, origin_.*across.of, room);
        } else {
            const float offset = AlignedOffset(node_.flow_.items, room - child->size_.*across.of);
            SetStart(*child, across, origin_.*across.of + offset);
        }
        content.*across.of =
            std::max(content.*across.of, Reach(*child, across, origin_.*across.of));
    }
    return content;
}

Vec2 NodeLayout::ArrangeGrid() {
    constexpr float TOLERANCE = 0.5F;
    const Flow& flow = node_.flow_;
    for (Node* child : members_) {
        Fit(*child, room_);
    }
    Vec2 content;
    for (auto first = members_.begin(); first != members_.end();) {
        Vec2 row = (*first)->size_;
        // The first child is taken unchecked, so one wider than the room gets a row of its own. In
        // a room of 300 with a gap of 10, two children of 100 fill 210; a third would need 320 and
        // wraps.
        auto last = first + 1;
        for (;
             last != members_.end() && row.x + flow.gapX + (*last)->size_.x <= room_.x + TOLERANCE;
             ++last) {
            row = {row.x + flow.gapX + (*last)->size_.x, std::max(row.y, (*last)->size_.y)};
        }
        const float top = first == members_.begin() ? 0 : content.y + flow.gapY;
        float left = AlignedOffset(flow.items, room_.x - row.x);
        for (; first != last; ++first) {
            SetStart(**first, X, origin_.x + left);
            SetStart(**first, Y, origin_.y + top);
            left += (*first)->size_.x + flow.gapX;
        }
        content = {std::max(content.x, row.x), top + row.y};
    }
    const float lowered = AlignedOffset(flow.justify, std::max(0.0F, room_.y - content.y));
    for (Node* child : members_) {
        child->position_.y += lowered;
    }
    return content;
}

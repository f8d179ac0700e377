/*
 * Narrows the display list to the items a player could see and answers every query from that.
 * Nodes() and Shows() walk these items in drawing order, while Find() walks them backwards so that
 * the frontmost match wins. Find() then hit-tests the match to learn where a click would get
 * through to the node meant to take it.
 */
#include "driver/ScreenReader.h"

#include "platform/base/Strings.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace {

std::string TextOf(const Node& node) {
    // Only a button looks for a title below itself; with the title missing or hidden, the button's
    // own text is used.
    const Handle<Node> title =
        dynamic_cast<const Button*>(&node) != nullptr ? node.FindDeep("title") : nullptr;
    return title && title->IsShownInHierarchy() ? title->ReadableText() : node.ReadableText();
}

bool Matches(const Node& node, std::string_view what) {
    const bool named = !node.Name().empty() && what.ends_with(node.Name());
    // The added slashes make whole path parts match: "Panel/Ok" finds "Window/Panel/Ok" but not
    // "Window/SidePanel/Ok".
    return (named && ("/" + node.Path()).ends_with("/" + std::string(what))) ||
           node.ReadableText() == what;
}

/// The node that a click on this one is meant for: a caption stands for its button.
const Node* Receiver(const Node* node) {
    for (const Node* above = node; above != nullptr; above = above->Parent().Get()) {
        if (above->IsPressable() || above->BlocksPointer()) {
            // An ancestor that merely blocks the pointer is passed over, so the climb can still
            // reach a pressable node or button further up. The starting node itself may be such a
            // blocker.
            if (above == node || above->IsPressable() || dynamic_cast<const Button*>(above)) {
                return above;
            }
        }
    }
    return node;
}

} // namespace

std::vector<const DisplayList::Item*> ScreenReader::VisibleItems() const {
    std::vector<const DisplayList::Item*> visible;
    for (std::size_t index = list_.FirstUncovered(); index < list_.Items().size(); ++index) {
        const DisplayList::Item& item = list_.Items()[index];
        // A node without any area of its own has empty visible bounds too, so its centre within
        // the clip decides instead.
        const bool hasArea =
            !item.VisibleBounds().IsEmpty() ||
            (item.node->LocalBounds().IsEmpty() && item.state.clip.Contains(item.bounds.Center()));
        // A fully transparent item still counts if it can be pressed.
        if (hasArea && (item.state.tint.a > 0 || item.node->IsPressable())) {
            visible.push_back(&item);
        }
    }
    return visible;
}

std::vector<SeenNode> ScreenReader::Nodes() const {
    std::vector<SeenNode> seen;
    for (const DisplayList::Item* item : VisibleItems()) {
        Node& node = *item->node;
        std::string text = TextOf(node);
        if (!text.empty() || node.IsPressable()) {
            seen.push_back({node, node.Path(), std::move(text), item->bounds,
                            node.IsPressable() && list_.ReachablePoint(node)});
        }
    }
    return seen;
}

bool ScreenReader::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleItems(), [text](const DisplayList::Item* item) {
        // Items without text are passed over, so an empty search text cannot match them.
        const std::string shown = item->node->ReadableText();
        return !shown.empty() && Strings::Contains(shown, text);
    });
}

std::optional<ScreenReader::Target> ScreenReader::Find(std::string_view what) const {
    std::optional<Target> best;
    const std::vector<const DisplayList::Item*> visible = VisibleItems();
    // A match without a click point does not end the search, as one further back may have one.
    for (auto item = visible.rbegin(); item != visible.rend() && !(best && best->point); ++item) {
        Node& node = *(*item)->node;
        if (!Matches(node, what)) {
            continue;
        }
        const Node& receiver = *Receiver(&node);
        const Vec2 middle = (*item)->VisibleBounds().Center();
        const Handle<Node> hit = list_.HitTest(middle);
        Target target{node, (*item)->bounds, middle, hit};
        // The middle serves if the hit lies within the receiver; otherwise any other reachable
        // point of it is taken, or none.
        if (!hit || !hit->IsInside(receiver)) {
            target.point = list_.ReachablePoint(receiver);
        }
        const auto* button = dynamic_cast<const Button*>(&receiver);
        if (button != nullptr && !button->IsInteractable()) {
            target.point.reset();
        }
        // The frontmost match stays as the answer, with its cover, unless a later one can be
        // clicked.
        if (!best || target.point) {
            best = target;
        }
    }
    return best;
}

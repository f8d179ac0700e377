#pragma once

#include "platform/engine/DisplayList.h"

/// A text or a pressable node that a player can see.
struct SeenNode {
    Handle<Node> node;
    std::string path;
    /// Without markup; a button's is its caption.
    std::string text;
    Rect rect;
    /// Whether a click would reach it now.
    bool pressable = false;
};

/// Says what is on the screen at one moment.
class ScreenReader {
public:
    /// From back to front.
    std::vector<SeenNode> Nodes() const;
    /// Whether a visible text contains this one.
    bool Shows(std::string_view text) const;

    struct Target {
        Handle<Node> node;
        Rect rect;
        /// None while another node would take the click.
        std::optional<Vec2> point;
        Handle<Node> cover;
    };
    /// The topmost visible node with that name, path ending or exact text.
    std::optional<Target> Find(std::string_view what) const;

private:
    std::vector<const DisplayList::Item*> VisibleItems() const;

    DisplayList list_;
};

#pragma once

#include "platform/render/Markup.h"

struct Attribute;

/// A distance that may depend on the parent's extent: "20", "50%", "100%-40".
struct Length {
    float share = 0;
    float offset = 0;

    static Length Parse(std::string_view text);
    float Of(float extent) const { return share * extent + offset; }
};

/// How a node takes its place and extent along one axis of its parent.
struct AxisRule {
    /// From the parent's start to the node's start.
    std::optional<Length> start;
    /// From the node's end to the parent's end.
    std::optional<Length> end;
    /// From the parent's centre to the node's centre.
    std::optional<float> center;
    std::optional<Length> extent;
    /// The extent is what `start` and `end` leave of the parent.
    bool stretch = false;
    /// The extent is that of the content.
    bool automatic = false;
    /// Where an automatic extent stops growing, so that a long list scrolls instead.
    std::optional<float> most;

    /// False when the attribute is none of `x`, `right`, `w`, `maxw` (or the given names for them).
    bool SetAttribute(const Attribute& attribute, std::string_view startName,
                      std::string_view endName, std::string_view extentName,
                      std::string_view mostName);
    /// The extent an automatic rule gives to content of that extent.
    float Automatic(float wanted) const;
    void DropPlace();
    void DropExtent();
};

/// How a node lines up its children. Hidden children take no room.
struct Flow {
    enum class Kind { None, Column, Row, Grid };

    Kind kind = Kind::None;
    float gapX = 0;
    float gapY = 0;
    float padLeft = 0;
    float padTop = 0;
    float padRight = 0;
    float padBottom = 0;
    /// Across the flow; in a grid, of each row.
    Align items = Align::Start;
    /// Along the flow, when the children leave room.
    Align justify = Align::Start;

    /// False when the attribute is not about the flow.
    bool SetAttribute(const Attribute& attribute);
};

Align ParseAlign(const Attribute& attribute);
/// Where something starts that leaves `spare` room.
float AlignedOffset(Align align, float spare);

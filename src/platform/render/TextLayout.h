#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Markup.h"

/// How a whole text looks where its markup says nothing.
struct TextStyle {
    float size = 28;
    Color color = Color::Hex(0xF3ECD9);
    Color outline = Color::CLEAR;
    bool bold = false;
    Align align = Align::Start;
    /// Line height as a multiple of the size.
    float leading = 1.3F;

    bool operator==(const TextStyle&) const = default;
};

/// One character in its place.
struct PlacedGlyph {
    char32_t character = 0;
    /// The left end of its baseline.
    Vec2 origin;
    float advance = 0;
    float size = 0;
    Color color;
    bool bold = false;
    bool underline = false;
    /// Index into TextLayout::links, or -1.
    int link = -1;
};

/// A text broken into lines, in design pixels. Chinese breaks between any two characters, but no
/// line starts with closing or ends with opening punctuation; Latin words stay whole.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> links;
    /// The widest line by the height of all lines.
    Vec2 size;

    /// Lines are aligned within `width`, and broken at it if `wrap`. Every size is times `zoom`.
    static TextLayout Make(const std::vector<TextSpan>& spans, const TextStyle& style, float width,
                           bool wrap, float zoom = 1);

    /// Index into `links` of the link at a point, or -1.
    int LinkAt(Vec2 point) const;
};

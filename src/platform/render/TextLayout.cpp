/*
 * Turns spans of text into placed glyphs, line by line. Make flattens the spans into one run of
 * measured letters, then alternates between LineLength, which decides how many letters the next
 * line takes, and AddLine, which places them and grows the layout's size. A line's height on the
 * page comes from the size gathered so far, so lines must be added from top to bottom. LinkAt
 * later searches the placed glyphs for the link under a point.
 */
#include "platform/render/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/render/Font.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::u32string_view NEVER_FIRST = U"，。、；：！？）》」』】”’…—％·,.;:!?)]}%";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘([{";
// A line may overrun its width by this much, so that rounding in the summed advances does not push
// off a last letter: at width 100, 100.4 still fits and 100.6 does not.
constexpr float TOLERANCE = 0.5F;

struct Letter {
    PlacedGlyph glyph;
    Align align;
};

bool IsWide(char32_t character) {
    return character >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // These rules come before the one for wide characters and so win over it: 中 followed by ，
    // stays together. A space does not open a line either; it stays at the end of the one before.
    if (NEVER_FIRST.find(after) != std::u32string_view::npos ||
        NEVER_LAST.find(before) != std::u32string_view::npos || after == U' ') {
        return false;
    }
    return before == U' ' || IsWide(before) || IsWide(after);
}

/// Signs that the typeface lacks are drawn as their nearest kin.
char32_t Drawable(char32_t character) {
    return character == U'∗' ? U'*' : character == U'\t' ? U' ' : character;
}

std::vector<Letter> ToLetters(const std::vector<TextSpan>& spans, const TextStyle& style,
                              float zoom, std::vector<std::string>& links) {
    std::vector<Letter> letters;
    for (const TextSpan& span : spans) {
        // Only the last link is compared, so spans linking to A, nothing, A, B, A give the links
        // A, B, A and the indices 0, -1, 0, 1, 2.
        if (!span.link.empty() && (links.empty() || links.back() != span.link)) {
            links.push_back(span.link);
        }
        PlacedGlyph glyph{.size = span.size.value_or(style.size) * zoom,
                          .color = span.color.value_or(style.color),
                          .bold = span.bold || style.bold,
                          .underline = span.underline,
                          .link = span.link.empty() ? -1 : static_cast<int>(links.size()) - 1};
        for (const char32_t character : Strings::Decode(span.text)) {
            glyph.character = Drawable(character);
            // Control characters take no room. A line feed keeps its character, by which
            // LineLength ends the line.
            glyph.advance =
                glyph.character < U' ' ? 0 : Font::Advance(glyph.character) * glyph.size;
            letters.push_back({glyph, span.align.value_or(style.align)});
        }
    }
    return letters;
}

/// How many letters make the next line, its line break included.
std::size_t LineLength(std::span<const Letter> letters, float width, bool wrap) {
    float used = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const PlacedGlyph& glyph = letters[i].glyph;
        if (glyph.character == U'\n') {
            return i + 1;
        }
        if (i > 0 && MayBreakBetween(letters[i - 1].glyph.character, glyph.character)) {
            lastBreak = i;
        }
        used += glyph.advance;
        // Spaces may hang past the edge. The first letter is taken however wide it is, so a line
        // is never empty and the loop in Make moves on.
        if (wrap && i > 0 && glyph.character != U' ' && used > width + TOLERANCE) {
            // With letters 10 wide and a width of 35, "ab cd" overflows at c and breaks before it,
            // giving 3. A word with no place to break is cut at the letter that overflows.
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return letters.size();
}

void AddLine(TextLayout& layout, std::span<const Letter> line, float width, float leading) {
    float pen = 0;
    float inkWidth = 0;
    float tallest = 0;
    for (const Letter& letter : line) {
        pen += letter.glyph.advance;
        // The pen at the last visible letter, so trailing spaces do not shift centred or
        // end-aligned lines.
        inkWidth = letter.glyph.character > U' ' ? pen : inkWidth;
        tallest = std::max(tallest, letter.glyph.size);
    }
    // The first letter decides for the whole line, which must not be empty.
    const Align align = line.front().align;
    const float spare = width - inkWidth;
    Vec2 origin{align == Align::Start    ? 0
                : align == Align::Center ? spare / 2
                                         : spare,
                layout.size.y + tallest * (leading / 2 + Font::BASELINE_DROP)};
    for (const Letter& letter : line) {
        layout.glyphs.push_back(letter.glyph);
        layout.glyphs.back().origin = origin;
        origin.x += letter.glyph.advance;
    }
    layout.size = {std::max(layout.size.x, inkWidth), layout.size.y + tallest * leading};
}

} // namespace

TextLayout TextLayout::Make(const std::vector<TextSpan>& spans, const TextStyle& style, float width,
                            bool wrap, float zoom) {
    TextLayout layout;
    const std::vector<Letter> letters = ToLetters(spans, style, zoom, layout.links);
    for (std::span rest(letters); !rest.empty();) {
        const std::size_t length = LineLength(rest, width, wrap);
        AddLine(layout, rest.first(length), width, style.leading);
        rest = rest.subspan(length);
    }
    // An empty text is still one line high: size 20 at leading 1.3 gives 26.
    if (letters.empty()) {
        layout.size.y = style.size * zoom * style.leading;
    }
    return layout;
}

int TextLayout::LinkAt(Vec2 point) const {
    for (const PlacedGlyph& glyph : glyphs) {
        // Reaches one size above the baseline and 0.3 below it: for size 20, 20 up and 6 down.
        const Rect box{glyph.origin.x, glyph.origin.y - glyph.size, glyph.advance,
                       glyph.size * 1.3F};
        if (glyph.link >= 0 && box.Contains(point)) {
            return glyph.link;
        }
    }
    return -1;
}

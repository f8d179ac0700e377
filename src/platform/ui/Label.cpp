/*
 * Lays out and draws text, filling in variables and shrinking the text when it does not fit.
 * Setters call Changed, which drops the stored layout; LayoutFor builds it again when measuring,
 * drawing or a link lookup next needs it. SetVar only notes a change, and FlushVars must follow
 * for it to show. Spans gives the text to lay out, with variables filled before markup is parsed,
 * so a value may itself carry markup.
 */
#include "platform/ui/Label.h"

#include "platform/engine/DisplayList.h"
#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"

namespace {

constexpr float SHRINK_STEP = 0.93F;
constexpr float LEAST_ZOOM = 0.5F;

/// Fills `{name}` and `{name=default}`. Braces around anything else stay.
std::string FillVariables(std::string_view text, const std::map<std::string, std::string>& vars) {
    std::string filled;
    while (true) {
        const std::size_t open = text.find('{');
        // Without an opening brace the search starts at npos and finds nothing, so one test covers
        // both braces.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            return filled.append(text);
        }
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::size_t equals = inside.find('=');
        // Without an equals sign the whole inside is the name. For "Hi {name=you}!" and no such
        // variable, the name is "name", the default "you" and the result "Hi you!".
        const auto value = vars.find(std::string(inside.substr(0, equals)));
        filled += text.substr(0, open);
        if (value != vars.end()) {
            filled += value->second;
        } else if (equals != std::string_view::npos) {
            filled += inside.substr(equals + 1);
        } else {
            filled += text.substr(open, close - open + 1);
        }
        // Goes on behind the closing brace, so braces inside an inserted value are not filled
        // again.
        text.remove_prefix(close + 1);
    }
}

} // namespace

void Label::Changed() {
    laidOutFor_.reset();
    // New text may change the size of an automatic label, so its layout must run again; a fixed
    // one needs just a redraw, and only if it is shown.
    if (HasAutoWidth() || HasAutoHeight()) {
        MarkLayoutDirty();
    } else if (IsShownInHierarchy()) {
        Stage::Invalidate();
    }
}

void Label::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        Changed();
    }
}

void Label::SetText(int number) {
    SetText(std::to_string(number));
}

Label& Label::SetVar(const std::string& name, std::string value) {
    // Asks contains first, because the index operator would create the entry and a new variable
    // with an empty value would pass for unchanged.
    varsChanged_ = varsChanged_ || !vars_.contains(name) || vars_[name] != value;
    vars_[name] = std::move(value);
    return *this;
}

Label& Label::SetVar(const std::string& name, int value) {
    return SetVar(name, std::to_string(value));
}

void Label::FlushVars() {
    // Several SetVar calls before this cost one new layout.
    if (std::exchange(varsChanged_, false)) {
        Changed();
    }
}

void Label::SetColor(Color color) {
    // The colour goes into the layout with the rest of the style, so a redraw alone would show the
    // old one.
    if (std::exchange(style_.color, color) != color) {
        Changed();
    }
}

void Label::SetFontSize(float size) {
    style_.size = size;
    Changed();
}

void Label::SetAlign(Align align) {
    style_.align = align;
    Changed();
}

int Label::LinkIndexAt(Vec2 screenPoint) const {
    const DisplayList screen;
    const DisplayList::Item* item = screen.ItemOf(*this);
    // A label that is not in the display list has no link to hit. Otherwise the point is taken
    // back through the label's transform and measured from the text's origin.
    return item == nullptr
               ? -1
               : CurrentLayout().LinkAt(item->state.transform.Unapply(screenPoint) - TextOrigin());
}

std::string Label::LinkId(int index) const {
    // An index of -1 turns into a huge one, which at rejects by throwing.
    return CurrentLayout().links.at(static_cast<std::size_t>(index));
}

std::vector<TextSpan> Label::Spans() const {
    if (!markup_ && vars_.empty()) {
        return {{.text = text_}};
    }
    const std::string filled = FillVariables(text_, vars_);
    return markup_ ? Markup::Parse(filled) : std::vector<TextSpan>{{.text = filled}};
}

// Keeps one layout, for the room it was last asked about. The reference returned shows other
// content once a call with a different room follows.
const TextLayout& Label::LayoutFor(Vec2 size) const {
    const Flow& flow = GetFlow();
    // -1 stands for a side that grows with the text and so sets no limit.
    const Vec2 room{HasAutoWidth() ? -1 : size.x - flow.padLeft - flow.padRight,
                    HasAutoHeight() ? -1 : size.y - flow.padTop - flow.padBottom};
    if (laidOutFor_ == room) {
        return layout_;
    }
    laidOutFor_ = room;
    const std::vector<TextSpan> spans = Spans();
    // A box with no extent is only a point to align the text on.
    const bool wraps = wrap_ && room.x > 0;
    // Tries ten zooms, from 1 down to about 0.52. If none fits, the smallest stays.
    for (float zoom = 1; zoom >= LEAST_ZOOM; zoom *= SHRINK_STEP) {
        layout_ = TextLayout::Make(spans, style_, std::max(room.x, 0.0F), wraps, zoom);
        // Leaves out the extra leading of one line, so that blank space does not shrink the text.
        // Size 20 with leading 1.5 takes off 10 at zoom 1.
        const float inkHeight = layout_.size.y - (style_.leading - 1) * style_.size * zoom;
        // One unit of tolerance keeps a rounding difference from shrinking text that fits.
        if ((room.x <= 0 || layout_.size.x <= room.x + 1) &&
            (room.y <= 0 || inkHeight <= room.y + 1)) {
            break;
        }
    }
    if (HasAutoWidth()) {
        // The first layout was made for width 0. This one gets the width just measured, so that
        // lines are aligned within it.
        layout_ = TextLayout::Make(spans, style_, layout_.size.x, false);
    }
    return layout_;
}

const TextLayout& Label::CurrentLayout() const {
    return LayoutFor(Size());
}

Vec2 Label::MeasureContent(Vec2 size) {
    const Flow& flow = GetFlow();
    return LayoutFor(size).size + Vec2{flow.padLeft + flow.padRight, flow.padTop + flow.padBottom};
}

Vec2 Label::TextOrigin() const {
    const Flow& flow = GetFlow();
    // In a box 100 high with padding of 10 above and below, text 30 high leaves 50 to spare. It is
    // negative when the text is taller than its room.
    const float spare = Size().y - flow.padTop - flow.padBottom - CurrentLayout().size.y;
    return LocalBounds().Origin() +
           Vec2{flow.padLeft, flow.padTop + AlignedOffset(verticalAlign_, spare)};
}

void Label::PrepareDraw(Painter& painter) const {
    // Takes the same origin, layout and outline as Draw, so what is prepared matches what is
    // drawn.
    painter.PrepareText(TextOrigin(), CurrentLayout(), style_.outline);
}

void Label::Draw(Painter& painter) const {
    Node::Draw(painter);
    painter.DrawText(TextOrigin(), CurrentLayout(), style_.outline);
}

bool Label::DrawsBeyondBounds() const {
    return LocalBounds().IsEmpty();
}

std::string Label::ReadableText() const {
    std::string plain;
    for (const TextSpan& span : Spans()) {
        // Joins the text of the spans alone, so variables are filled and parsed markup is left
        // out.
        plain += span.text;
    }
    return plain;
}

void Label::SetAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "text") {
        // Fields are written directly here, because the one Changed at the end serves whichever
        // attribute was set.
        text_ = attribute.value;
    } else if (name == "size") {
        style_.size = attribute.AsFloat();
    } else if (name == "color") {
        style_.color = attribute.AsColor();
    } else if (name == "outline") {
        style_.outline = attribute.AsColor();
    } else if (name == "bold") {
        style_.bold = attribute.AsBool();
    } else if (name == "align") {
        style_.align = ParseAlign(attribute);
    } else if (name == "valign") {
        verticalAlign_ = ParseAlign(attribute);
    } else if (name == "leading") {
        style_.leading = attribute.AsFloat();
    } else if (name == "wrap") {
        wrap_ = attribute.AsBool();
    } else if (name == "markup") {
        markup_ = attribute.AsBool();
    } else {
        Node::SetAttribute(attribute);
    }
    Changed();
}

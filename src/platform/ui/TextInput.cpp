/*
 * Edits one line of text, held as decoded characters with a caret index, and draws it scrolled so
 * that the caret stays in view. A handle shared by all fields names the one that has the keyboard;
 * TakeKeyboard sets it and ReleaseKeyboard clears it. ReadKeyboard applies typing, pasting and
 * caret keys, then compares the result with the state before to decide on a redraw and on
 * onChanged.
 */
#include "platform/ui/TextInput.h"

#include "platform/base/Strings.h"
#include "platform/engine/Desktop.h"
#include "platform/engine/Element.h"
#include "platform/engine/Input.h"
#include "platform/engine/Stage.h"
#include "platform/render/Painter.h"

#include <algorithm>

namespace {

constexpr float SIDE_PADDING = 18;
constexpr float PROMPT_ALPHA = 0.4F;
constexpr Color ACTIVE = Color::Hex(0xF2CC6B);

Handle<TextInput> active;

} // namespace

TextInput::TextInput() {
    OnClick().Add(this, &TextInput::TakeKeyboard);
}

Handle<TextInput> TextInput::Active() {
    return active;
}

std::string TextInput::Text() const {
    return Strings::Encode(text_);
}

void TextInput::SetText(std::string_view text) {
    text_ = Strings::Decode(text);
    // The old caret could lie beyond the end of a shorter text. maxLength_ limits typing and
    // pasting, not this call.
    caret_ = text_.size();
    Stage::Invalidate();
}

void TextInput::SetPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    Stage::Invalidate();
}

void TextInput::TakeKeyboard() {
    active = this;
    caret_ = text_.size();
    Stage::Invalidate();
}

void TextInput::ReleaseKeyboard() {
    // Only the holder clears the handle, so destroying another field leaves the active one its
    // keyboard.
    if (active == this) {
        active = nullptr;
        composition_.clear();
        Input::EndTextEntry();
        Stage::Invalidate();
    }
}

void TextInput::OnDestroyed() {
    ReleaseKeyboard();
}

void TextInput::Insert(std::string_view text) {
    for (const char32_t character : Strings::Decode(text)) {
        // Control characters are dropped, so a pasted "a", line break, "b" becomes "ab". At the
        // limit the rest of the input is ignored.
        if (character >= U' ' && std::ssize(text_) < maxLength_) {
            text_.insert(caret_++, 1, character);
        }
    }
}

void TextInput::MoveCaret() {
    if (Input::WasKeyTyped(Key::Backspace) && caret_ > 0) {
        text_.erase(--caret_, 1);
    } else if (Input::WasKeyTyped(Key::Delete)) {
        // Needs no bounds check: erasing at the end of the string is valid and removes nothing.
        text_.erase(caret_, 1);
    } else if (Input::WasKeyTyped(Key::Left) && caret_ > 0) {
        --caret_;
    } else if (Input::WasKeyTyped(Key::Right) && caret_ < text_.size()) {
        ++caret_;
    } else if (Input::WasKeyTyped(Key::Home)) {
        caret_ = 0;
    } else if (Input::WasKeyTyped(Key::End)) {
        caret_ = text_.size();
    }
}

void TextInput::ReadKeyboard() {
    Input::BeginTextEntry(WorldBounds().Grown(1));
    const std::u32string before = text_;
    const std::size_t caretBefore = caret_;
    // While an input method composes, the keys are its own.
    const bool composing = !composition_.empty();
    Insert(Input::TypedText());
    if (Input::WasKeyTyped(Key::Paste)) {
        Insert(Desktop::Clipboard());
    }
    // Judged by last frame's composition, since composition_ is updated only below. The key that
    // ends a composition therefore does not also edit the text.
    if (!composing) {
        MoveCaret();
    }
    for (const Key key : {Key::Space, Key::Left, Key::Right, Key::Return, Key::Escape}) {
        if (Input::WasKeyPressed(key) &&
            (composing || (key != Key::Return && key != Key::Escape))) {
            Input::ConsumeKey(key);
        }
    }
    // The exchange must stay the first operand: behind another one, short-circuiting could skip it
    // and leave composition_ out of date.
    if (std::exchange(composition_, Input::Composition()) != Input::Composition() ||
        caret_ != caretBefore || text_ != before) {
        Stage::Invalidate();
    }
    if (text_ != before) {
        onChanged();
    }
    if (Input::WasKeyPressed(Key::Return)) {
        onSubmit();
    }
}

void TextInput::Draw(Painter& painter) const {
    Node::Draw(painter);
    const bool isActive = active.Get() == this;
    const Rect bounds = LocalBounds();
    if (isActive && Box().IsVisible()) {
        painter.DrawBox(bounds, {.border = ACTIVE, .borderWidth = 2, .radius = Box().radius});
    }

    std::vector<TextSpan> spans = {{.text = Strings::Encode(text_.substr(0, caret_))},
                                   {.text = composition_, .underline = true}};
    // Laid out without the text after the caret, so that the end of its last glyph is the caret's
    // place, behind any composition.
    const TextLayout head = TextLayout::Make(spans, style_, 0, false);
    const float caretX =
        head.glyphs.empty() ? 0 : head.glyphs.back().origin.x + head.glyphs.back().advance;
    spans.push_back({.text = Strings::Encode(text_.substr(caret_))});
    // The prompt replaces the spans only after the caret was measured, so in an empty field the
    // caret stands at the prompt's start.
    if (text_.empty() && composition_.empty()) {
        spans = {{.text = prompt_, .color = style_.color.Faded(PROMPT_ALPHA)}};
    }
    const TextLayout line = TextLayout::Make(spans, style_, 0, false);

    // With a width of 200 the text has 164 pixels; a caret at 180 scrolls it left by 16, which
    // puts the caret at the right padding.
    const float scrolled = std::max(0.0F, caretX - (bounds.w - 2 * SIDE_PADDING));
    const Vec2 origin{bounds.x + SIDE_PADDING - scrolled, bounds.Center().y - line.size.y / 2};
    PaintState state = painter.State();
    state.clip = state.clip.Intersection(state.transform.Apply(bounds.Grown(-SIDE_PADDING / 3)));
    painter.SetState(state);
    painter.DrawText(origin, line, Color::CLEAR);
    if (isActive) {
        painter.DrawBox({origin.x + caretX, origin.y, 2, line.size.y},
                        {.top = ACTIVE, .bottom = ACTIVE});
    }
}

std::string TextInput::ReadableText() const {
    return text_.empty() ? prompt_ : Text();
}

void TextInput::SetAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "text") {
        SetText(attribute.value);
    } else if (name == "prompt") {
        SetPrompt(attribute.value);
    } else if (name == "maxLength") {
        SetMaxLength(attribute.AsInt());
    } else if (name == "size") {
        style_.size = attribute.AsFloat();
    } else if (name == "color") {
        style_.color = attribute.AsColor();
    } else {
        Node::SetAttribute(attribute);
    }
}

#pragma once

#include "platform/engine/Node.h"
#include "platform/render/TextLayout.h"

/// One line of text that the player edits, with input method and paste. A click gives it the
/// keyboard.
class TextInput : public Node {
public:
    TextInput();

    /// Only for changes that the player makes.
    Event<> onChanged;
    /// Return was pressed.
    Event<> onSubmit;

    std::string Text() const;
    void SetText(std::string_view text);
    /// Shown while it is empty.
    void SetPrompt(std::string prompt);
    /// In characters.
    void SetMaxLength(int length) { maxLength_ = length; }
    void TakeKeyboard();
    void ReleaseKeyboard();

    /// The field that has the keyboard.
    static Handle<TextInput> Active();
    /// Applies this frame's typing.
    void ReadKeyboard();

    void SetAttribute(const Attribute& attribute) override;
    void Draw(Painter& painter) const override;
    std::string ReadableText() const override;

protected:
    void OnDestroyed() override;

private:
    void Insert(std::string_view text);
    void MoveCaret();

    std::u32string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    std::string prompt_;
    TextStyle style_;
    int maxLength_ = 200;
};

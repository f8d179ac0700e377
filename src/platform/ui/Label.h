#pragma once

#include "platform/engine/Node.h"
#include "platform/render/TextLayout.h"

#include <map>

/// Rich text. With an automatic height it wraps and grows; in a fixed box it shrinks to fit.
class Label : public Node {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetText(int number);

    /// Fills `{name}` or `{name=default}` in the text, from the next FlushVars on.
    Label& SetVar(const std::string& name, std::string value);
    Label& SetVar(const std::string& name, int value);
    void FlushVars();

    Color GetColor() const { return style_.color; }
    void SetColor(Color color);
    void SetFontSize(float size);
    void SetAlign(Align align);

    /// The index of the link under a point of the screen, or -1.
    int LinkIndexAt(Vec2 screenPoint) const;
    std::string LinkId(int index) const;

    void SetAttribute(const Attribute& attribute) override;
    void PrepareDraw(Painter& painter) const override;
    void Draw(Painter& painter) const override;
    bool DrawsBeyondBounds() const override;
    std::string ReadableText() const override;

protected:
    Vec2 MeasureContent(Vec2 size) override;
    const TextLayout& CurrentLayout() const;
    Vec2 TextOrigin() const;

private:
    std::vector<TextSpan> Spans() const;
    const TextLayout& LayoutFor(Vec2 size) const;
    void Changed();

    std::string text_;
    std::map<std::string, std::string> vars_;
    TextStyle style_;
    Align verticalAlign_ = Align::Center;
    bool varsChanged_ = false;
    bool markup_ = true;
    bool wrap_ = true;

    mutable TextLayout layout_;
    mutable std::optional<Vec2> laidOutFor_;
};

#pragma once

#include "platform/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Align { Start, Center, End };

/// A stretch of text in one style. What is not set comes from the label.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    std::optional<Align> align;
    bool bold = false;
    bool underline = false;
    std::string link;
};

/// Rich text in either dialect: `[color=#ff0000]a[/color]` or `<color=red>a</color>`. The tags are
/// color, size, b, i, u, align and link (or url). A known tag vanishes even when it is misused or
/// left open; anything else in brackets is plain text.
namespace Markup {

std::vector<TextSpan> Parse(std::string_view text);
std::string Strip(std::string_view text);

} // namespace Markup

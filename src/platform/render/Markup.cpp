/*
 * Turns tagged text into spans of one style each. Parse walks the text from the front: ReadTag
 * recognises a tag, Track keeps the list of open ones, and Apply replays that list onto each new
 * span. Nothing is undone when a tag closes, since the next span starts from defaults again.
 */
#include "platform/render/Markup.h"

#include "platform/base/Strings.h"

#include <algorithm>

namespace Markup {
namespace {

constexpr std::string_view TAG_NAMES[] = {"color", "size", "b", "i", "u", "align", "link", "url"};
constexpr double MIN_SIZE = 6;
constexpr double MAX_SIZE = 200;
constexpr std::size_t MAX_TAG_BYTES = 512;
constexpr std::size_t MAX_OPEN_TAGS = 32;

// Its views point into the parsed text, which must outlive it.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closes = false;
    std::size_t length = 0;
};

/// The known tag that a text starts with.
std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with('[') && !text.starts_with('<')) {
        return std::nullopt;
    }
    // The closing bracket must lie within the first 512 bytes, which bounds the scan for each
    // stray opening one.
    const std::size_t end = text.substr(0, MAX_TAG_BYTES).find(text.front() == '[' ? ']' : '>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // For "[color=#ff0000]" the end is 14, the name at first "color=#ff0000" and the length 15.
    Tag tag{.name = text.substr(1, end - 1), .length = end + 1};
    tag.closes = tag.name.starts_with('/');
    tag.name.remove_prefix(tag.closes ? 1 : 0);
    if (const std::size_t equals = tag.name.find('='); equals != std::string_view::npos) {
        tag.value = Strings::Trim(tag.name.substr(equals + 1));
        tag.name = tag.name.substr(0, equals);
    }
    if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    if (std::ranges::find(TAG_NAMES, tag.name) == std::end(TAG_NAMES)) {
        return std::nullopt;
    }
    return tag;
}

// Called from the outermost tag inwards, so an inner colour or size wins; a value that does not
// parse leaves the outer one standing.
void Apply(const Tag& tag, TextSpan& span) {
    if (tag.name == "color") {
        if (const std::optional<Color> color = Color::Parse(tag.value)) {
            span.color = color;
        }
    } else if (tag.name == "size") {
        if (const std::optional<double> size = Strings::ParseDouble(tag.value)) {
            span.size = static_cast<float>(std::clamp(*size, MIN_SIZE, MAX_SIZE));
        }
    } else if (tag.name == "align" && !tag.value.empty()) {
        span.align = tag.value == "center"  ? Align::Center
                     : tag.value == "right" ? Align::End
                                            : Align::Start;
    } else if (tag.name == "link" || tag.name == "url") {
        span.link = tag.value;
        span.underline = true;
    }
    span.bold = span.bold || tag.name == "b";
    span.underline = span.underline || tag.name == "u";
}

void Track(const Tag& tag, std::vector<Tag>& open) {
    if (!tag.closes) {
        if (open.size() < MAX_OPEN_TAGS) {
            open.push_back(tag);
        }
        return;
    }
    // The innermost tag of that name closes, even across others: in "[b][color=red]x[/b]y" the y
    // stays red. A closing tag without a partner does nothing.
    const auto last = std::find_if(open.rbegin(), open.rend(),
                                   [&](const Tag& other) { return other.name == tag.name; });
    if (last != open.rend()) {
        // The base of a reverse iterator lies one past its element, hence the step before
        // converting.
        open.erase(std::next(last).base());
    }
}

} // namespace

std::vector<TextSpan> Parse(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<Tag> open;
    bool styleChanged = true;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = ReadTag(text)) {
            Track(*tag, open);
            styleChanged = true;
            text.remove_prefix(tag->length);
            continue;
        }
        // Made only once a character follows, so "[b][u]x" gives one span and no empty ones. The
        // flag starts true, so a span exists before the first append.
        if (styleChanged) {
            spans.emplace_back();
            for (const Tag& tag : open) {
                Apply(tag, spans.back());
            }
            styleChanged = false;
        }
        spans.back().text += text.front();
        text.remove_prefix(1);
    }
    return spans;
}

std::string Strip(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : Parse(text)) {
        plain += span.text;
    }
    return plain;
}

} // namespace Markup

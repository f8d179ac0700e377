/*
 * Turns attribute text into the lengths, axis rules and flow settings that a node keeps, and holds
 * the small sums on them. AxisRule::SetAttribute and Flow::SetAttribute return false for a name
 * they do not handle, so a caller can offer one attribute to several rules in turn. A rule's place
 * and its extent can be dropped separately, but a stretched extent depends on both ends and has to
 * be worked out before they go.
 */
#include "platform/engine/Layout.h"

#include "platform/engine/Element.h"

#include <algorithm>

namespace {

constexpr std::string_view CENTER = "center";

float NumberOrZero(std::string_view text) {
    // Empty text is normal here: "50%" has nothing after the percent sign, and a bare "center" has
    // no shift.
    return text.empty() ? 0 : Attribute{"length", std::string(text)}.AsFloat();
}

} // namespace

Length Length::Parse(std::string_view text) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) {
        return {0, NumberOrZero(text)};
    }
    // "100%-40" splits into "100" and "-40", which gives share 1 and offset -40; in a parent of
    // 300 that is 260.
    return {NumberOrZero(text.substr(0, percent)) / 100, NumberOrZero(text.substr(percent + 1))};
}

bool AxisRule::SetAttribute(const Attribute& attribute, std::string_view startName,
                            std::string_view endName, std::string_view extentName,
                            std::string_view mostName) {
    const std::string_view value = attribute.value;
    if (attribute.name == startName) {
        // A start and a centre exclude each other, so both are cleared before either is set.
        // "center-20" leaves a centre shift of -20.
        start.reset();
        center.reset();
        if (value.starts_with(CENTER)) {
            center = NumberOrZero(value.substr(CENTER.size()));
        } else {
            start = Length::Parse(value);
        }
    } else if (attribute.name == endName) {
        end = Length::Parse(value);
    } else if (attribute.name == mostName) {
        most = attribute.AsFloat();
    } else if (attribute.name == extentName) {
        // Clearing first keeps the three kinds of extent apart: a length given after "fill" or
        // "auto" switches those off, and they in turn leave no old length behind.
        DropExtent();
        stretch = value == "fill";
        automatic = value == "auto";
        if (!stretch && !automatic) {
            extent = Length::Parse(value);
        }
    } else {
        return false;
    }
    return true;
}

void AxisRule::DropPlace() {
    if (stretch) {
        // Keeps the stretched extent as a plain length before the ends are lost. A start of 10 and
        // an end of 25% become share 0.75 and offset -10: 140 in a parent of 200, as before.
        const Length before = start.value_or(Length{});
        const Length after = end.value_or(Length{});
        extent = Length{1 - before.share - after.share, -before.offset - after.offset};
        stretch = false;
    }
    start.reset();
    end.reset();
    center.reset();
}

void AxisRule::DropExtent() {
    extent.reset();
    stretch = false;
    automatic = false;
}

bool Flow::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "layout") {
        // The words must stay in the order of the Kind enumerators, because the index is cast
        // directly.
        kind = static_cast<Kind>(attribute.AsChoice({"none", "column", "row", "grid"}));
    } else if (attribute.name == "gap") {
        gapX = attribute.AsVec2().x;
        gapY = attribute.AsVec2().y;
    } else if (attribute.name == "pad") {
        const std::vector<float> sides = attribute.AsFloats();
        padLeft = sides[0];
        // The modulo repeats a short list: one number serves all four sides, while "8,4" gives 8
        // to left and right and 4 to top and bottom.
        padTop = sides[1 % sides.size()];
        padRight = sides[2 % sides.size()];
        padBottom = sides[3 % sides.size()];
    } else if (attribute.name == "items") {
        items = ParseAlign(attribute);
    } else if (attribute.name == "justify") {
        justify = ParseAlign(attribute);
    } else {
        return false;
    }
    return true;
}

Align ParseAlign(const Attribute& attribute) {
    const int word = attribute.AsChoice(
        {"start", "center", "end", "left", "middle", "right", "top", "centre", "bottom"});
    // The words come in triples of start, center, end, so the remainder is the alignment: "right"
    // is word 5, and 5 % 3 is 2, the end. A new synonym has to come with a whole triple.
    return static_cast<Align>(word % 3);
}

float AxisRule::Automatic(float wanted) const {
    return most ? std::min(wanted, *most) : wanted;
}

float AlignedOffset(Align align, float spare) {
    // A negative spare is passed through: with -10, centred content starts at -5 and sticks out
    // equally on both sides.
    return align == Align::Start ? 0 : align == Align::Center ? spare / 2 : spare;
}

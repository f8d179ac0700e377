/*
 * Maps a value within a range to a visible share of the child "bar". Setters, attributes and the
 * end of building lead to Refresh, which rounds the share to a step and touches the bar only when
 * that step changes.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/engine/Element.h"
#include "platform/engine/Image.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace {

/// Finer steps than these cannot be seen, and would only cost pictures.
constexpr float STEPS = 500;

} // namespace

void ProgressBar::SetValue(float value) {
    value_ = value;
    Refresh();
}

void ProgressBar::SetMax(float max) {
    max_ = max;
    Refresh();
}

float ProgressBar::Fraction() const {
    // With a range of 20 to 120, a value of 45 gives 0.25. Values below the range give 0 and those
    // above it 1.
    return max_ > min_ && value_ > min_ ? std::min((value_ - min_) / (max_ - min_), 1.0F) : 0;
}

void ProgressBar::OnBuilt() {
    Refresh();
}

void ProgressBar::Refresh() {
    // Rounding up keeps any progress visible: 1 of 1000 becomes 0.002, not 0.
    const float shown = std::ceil(Fraction() * STEPS) / STEPS;
    const Handle<Node> bar = Find("bar");
    if (!bar || std::exchange(shown_, shown) == shown) {
        return;
    }
    const bool horizontal = direction_ == Direction::Right || direction_ == Direction::Left;
    // Left and up fill from the far end: a share of 0.3 starts at 0.7.
    const float start =
        direction_ == Direction::Left || direction_ == Direction::Up ? 1 - shown : 0;
    if (const Handle<Image> image = bar.As<Image>()) {
        image->SetCrop(horizontal ? Rect{start, 0, shown, 1} : Rect{0, start, 1, shown});
        return;
    }
    bar->SetAttribute({horizontal ? "x" : "y", fmt::format("{}%", start * 100)});
    bar->SetAttribute({horizontal ? "w" : "h", fmt::format("{}%", shown * 100)});
}

void ProgressBar::SetAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "direction") {
        direction_ = static_cast<Direction>(attribute.AsChoice({"right", "left", "up", "down"}));
    } else if (name == "value") {
        value_ = attribute.AsFloat();
    } else if (name == "min") {
        min_ = attribute.AsFloat();
    } else if (name == "max") {
        max_ = attribute.AsFloat();
    } else {
        Node::SetAttribute(attribute);
    }
    // shown_ stays empty until a Refresh has found the bar, so attributes read before that only
    // store their values.
    if (shown_) {
        Refresh();
    }
}

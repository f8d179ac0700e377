/*
 * Lets the pointer set a progress bar's value. Press and move both place the value under the
 * pointer, and Refresh moves the grip along with the bar.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/Element.h"
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

Slider::Slider() {
    Pointer().down.Add(this, &Slider::FollowPointer);
    Pointer().move.Add(this, &Slider::FollowPointer);
}

void Slider::FollowPointer() {
    Pointer::CancelClick();
    // Keeps the event from nodes further out, so a scroll view around the slider does not drag
    // along.
    Pointer::StopPropagation();
    // Measured on the bar's parent, as the bar itself may change size with the value.
    const Rect track = Get("bar").Parent()->WorldBounds();
    const float share = std::clamp((Pointer::Position().x - track.x) / track.w, 0.0F, 1.0F);
    float value = Lerp(Min(), std::max(Min(), Max()), share);
    value = wholeNumbers_ ? std::round(value) : value;
    // Listeners hear only of real changes, not of moves that round to the same value.
    if (value != Value()) {
        SetValue(value);
        onChanged();
    }
}

void Slider::Refresh() {
    ProgressBar::Refresh();
    if (const Handle<Node> grip = Find("grip")) {
        grip->SetAttribute({"x", fmt::format("{}%", Fraction() * 100)});
    }
}

void Slider::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "whole") {
        wholeNumbers_ = attribute.AsBool();
    } else {
        ProgressBar::SetAttribute(attribute);
    }
}

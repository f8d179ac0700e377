#pragma once

#include "platform/base/Color.h"

/// The look of a rounded rectangle: a fill that shades from top to bottom, an edge and a shadow.
struct BoxStyle {
    Color top = Color::CLEAR;
    Color bottom = Color::CLEAR;
    Color border = Color::CLEAR;
    float borderWidth = 0;
    float radius = 0;
    /// How far the soft shadow falls below the box.
    float shadow = 0;

    bool operator==(const BoxStyle&) const = default;
    bool HasFill() const { return top.a > 0 || bottom.a > 0; }
    bool IsVisible() const { return HasFill() || (border.a > 0 && borderWidth > 0); }
    bool IsOpaque() const { return top.a == 255 && bottom.a == 255 && radius == 0; }
};

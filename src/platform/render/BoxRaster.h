#pragma once

#include "platform/render/BoxStyle.h"
#include "platform/render/Surface.h"

/// Turns a box style, with its lengths in pixels, into pixels.
namespace BoxRaster {

/// The clear room around the box that its shadow needs.
int Margin(const BoxStyle& style);
/// How wide an end of the picture is. Between the two ends all columns are alike.
int EndWidth(const BoxStyle& style);
/// A box of that size, with its margin around it.
Surface Render(const BoxStyle& style, int width, int height);

} // namespace BoxRaster

#pragma once

#include <string>
#include <string_view>

/// Writes a picture again as a PNG in the form that decodes fastest: rows unfiltered, and the
/// compressed stream cut into bands that can be inflated on several threads at once (see
/// PngBands). The rasteriser's filters shrink its files a little but make them about twice as
/// slow to decode, and a picture is decoded while a player waits for a window; without them zlib
/// alone still packs flat art well. The pixels stay exactly as they were, and any PNG reader reads
/// the file. Throws std::runtime_error on what is no picture.
std::string RepackPng(std::string_view png);

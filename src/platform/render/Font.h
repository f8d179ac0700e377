#pragma once

#include "platform/base/Color.h"
#include "platform/render/Surface.h"

#include <memory>
#include <optional>
#include <string>

/// The one typeface.
namespace Font {

/// Where the baseline lies below the middle of a line, as a share of the size.
inline constexpr float BASELINE_DROP = 0.36F;

/// Names the font file in the package; it is opened when first needed.
void Use(std::string address);
/// Where the font file named by Use lies on disk.
const std::string& FilePath();

/// The width of a character as a share of the size.
float Advance(char32_t character);

struct GlyphLook {
    char32_t character;
    int pixelSize;
    /// Above 0, the glyph's outline of that many pixels in place of its fill.
    int outline;
    Color color;

    bool operator==(const GlyphLook&) const = default;
};

struct Glyph {
    Surface surface;
    /// From the start of the baseline to the corner.
    int left = 0;
    int top = 0;
};

/// One open handle on a font file. The library's font objects may be used by one thread at a
/// time, so each thread that renders keeps its own.
class Face {
public:
    explicit Face(std::string path);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    const std::string& Path() const { return path_; }
    /// None for a blank.
    std::optional<Glyph> Render(const GlyphLook& look);
    /// How far a character moves the pen at a size, in pixels.
    int AdvanceAt(char32_t character, int pixelSize);

private:
    /// The library's font object, set up for one size and outline at a time.
    struct Open;
    /// Set up as asked. Each change empties the library's glyph cache, so only changes are made.
    Open& Prepared(int pixelSize, int outline);

    std::string path_;
    std::unique_ptr<Open> open_;
};

/// On the main thread's face.
std::optional<Glyph> Render(const GlyphLook& look);

} // namespace Font

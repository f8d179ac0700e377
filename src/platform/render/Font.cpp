/*
 * Measures and draws single characters of one font file, which is opened when a glyph or width
 * first needs it. Advance and the free Render share the main face, while other threads use a Face
 * of their own; each call goes through Prepared, which sets the size and outline first. The lock
 * covers only the library's start and the opening and closing of fonts, not the address, main face
 * or widths kept here.
 */
#include "platform/render/Font.h"

#include "platform/base/Error.h"
#include "platform/package/Assets.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Font {
namespace {

/// Widths are measured at this size, so that they are the same in every window.
constexpr int MEASURING_SIZE = 256;

std::string fontAddress;
std::optional<Face> mainFace;
std::unordered_map<char32_t, float> advances;

/// All faces share the library, which may open or close only one at a time.
std::mutex& Opening() {
    static std::mutex opening;
    return opening;
}

Face& MainFace() {
    if (!mainFace) {
        mainFace.emplace(Assets::FilePath(fontAddress));
    }
    return *mainFace;
}

bool IsIdeograph(char32_t character) {
    return character >= 0x4E00 && character <= 0x9FFF;
}

/// The part of a surface that is not clear.
SDL_Rect InkOf(const Surface& surface) {
    // An empty rectangle adds nothing to a union, so the first row with ink sets the bounds and a
    // blank surface keeps width 0.
    SDL_Rect ink{};
    for (int y = 0; y < surface.Height(); ++y) {
        const auto row = surface.Row(y);
        const auto isInk = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
        const auto first = std::ranges::find_if(row, isInk);
        if (first != row.end()) {
            // The base of a reverse iterator is one past the pixel it found: ink in columns 3 to 7
            // gives 3 and 8, a width of 5.
            const auto last = std::find_if(row.rbegin(), row.rend(), isInk).base();
            const SDL_Rect line{static_cast<int>(first - row.begin()), y,
                                static_cast<int>(last - first), 1};
            SDL_UnionRect(&ink, &line, &ink);
        }
    }
    return ink;
}

} // namespace

void Use(std::string address) {
    // Widths belong to the file they were measured in, so they go with its face. Naming the same
    // font again keeps both.
    if (address != fontAddress) {
        mainFace.reset();
        advances.clear();
    }
    fontAddress = std::move(address);
}

// The reference points into the main face, so it dies when Use names another font.
const std::string& FilePath() {
    return MainFace().Path();
}

float Advance(char32_t character) {
    if (IsIdeograph(character)) {
        return 1;
    }
    // A known width also spares the shared face a switch to the measuring size and back.
    if (const auto known = advances.find(character); known != advances.end()) {
        return known->second;
    }
    const int advance = MainFace().AdvanceAt(character, MEASURING_SIZE);
    return advances[character] = static_cast<float>(advance) / MEASURING_SIZE;
}

struct Face::Open {
    TTF_Font* font = nullptr;
    int size = 0;

    Open() = default;
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    ~Open() {
        if (font != nullptr) {
            const std::scoped_lock lock(Opening());
            TTF_CloseFont(font);
        }
    }
};

Face::Face(std::string path) : path_(std::move(path)), open_(std::make_unique<Open>()) {}

Face::~Face() = default;

Face::Open& Face::Prepared(int pixelSize, int outline) {
    Open& open = *open_;
    if (open.font == nullptr) {
        // Held through the library's start as well, so that two faces opened at once cannot both
        // start it.
        const std::scoped_lock lock(Opening());
        if (TTF_WasInit() == 0) {
            TTF_Init();
        }
        open.font = TTF_OpenFont(path_.c_str(), pixelSize);
        if (open.font == nullptr) {
            Fail("cannot open the font: {}", TTF_GetError());
        }
        TTF_SetFontHinting(open.font, TTF_HINTING_NONE);
        open.size = pixelSize;
    }
    if (TTF_GetFontOutline(open.font) != outline) {
        TTF_SetFontOutline(open.font, outline);
    }
    if (open.size != pixelSize) {
        TTF_SetFontSize(open.font, pixelSize);
        open.size = pixelSize;
    }
    return open;
}

int Face::AdvanceAt(char32_t character, int pixelSize) {
    int advance = 0;
    // Outline 0 undoes what an earlier outlined Render left set on this face.
    TTF_GlyphMetrics32(Prepared(pixelSize, 0).font, character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    return advance;
}

std::optional<Glyph> Face::Render(const GlyphLook& look) {
    TTF_Font* prepared = Prepared(look.pixelSize, look.outline).font;
    const SDL_Color color{look.color.r, look.color.g, look.color.b, look.color.a};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(prepared, look.character, color);
    if (rendered == nullptr) {
        return std::nullopt;
    }
    const Surface line(rendered);
    const SDL_Rect ink = InkOf(line);
    if (ink.w == 0) {
        return std::nullopt;
    }
    // Only a negative overhang shifts the glyph: -2 with ink from column 0 gives a left of -2,
    // while a positive one counts for nothing here.
    int overhang = 0;
    TTF_GlyphMetrics32(prepared, look.character, &overhang, nullptr, nullptr, nullptr, nullptr);
    Glyph glyph{.surface = Surface(ink.w, ink.h),
                .left = ink.x + std::min(overhang, 0) - look.outline,
                // With an outline, the ascent that the library reports counts it twice.
                .top = ink.y - TTF_FontAscent(prepared) + look.outline};
    // Copies the alpha as it is; blending would mix soft edges with the empty target.
    SDL_SetSurfaceBlendMode(line.Get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(line.Get(), &ink, glyph.surface.Get(), nullptr);
    return glyph;
}

std::optional<Glyph> Render(const GlyphLook& look) {
    return MainFace().Render(look);
}

} // namespace Font

/*
 * Checks that glyphs rendered away from the main thread match those Font::Render gives, first with
 * bare font faces, then through GlyphWorkers, and last in a whole text drawn by a Painter. Glyphs
 * are flattened into lists of numbers so that one comparison covers size, place and pixels. Looks
 * are prepared and then taken without a pause, so that taking meets work in every stage.
 */
#include "platform/render/GlyphWorkers.h"
#include "platform/base/Strings.h"
#include "platform/render/Painter.h"
#include "support/stage/StageTest.h"

#include <algorithm>
#include <thread>

namespace {

using GlyphWorkersTest = StageTest;

constexpr int WORKERS = 4;
const Color GOLD = Color::Hex(0xE8C877);
const Color RED = Color::Hex(0xC03020);

/// Its size and pixels, row after row; empty for a blank.
std::vector<std::uint32_t> PixelsOf(const std::optional<Font::Glyph>& glyph) {
    if (!glyph) {
        return {};
    }
    const Surface& surface = glyph->surface;
    // The offsets go in with the size, so a glyph with the right pixels in the wrong place still
    // counts as different.
    std::vector<std::uint32_t> pixels{
        static_cast<std::uint32_t>(surface.Width()), static_cast<std::uint32_t>(surface.Height()),
        static_cast<std::uint32_t>(glyph->left), static_cast<std::uint32_t>(glyph->top)};
    for (int y = 0; y < surface.Height(); ++y) {
        pixels.insert(pixels.end(), surface.Row(y).begin(), surface.Row(y).end());
    }
    return pixels;
}

/// Sizes, outlines and kinds of character that each set the font up anew, with a blank between.
constexpr std::u32string_view MIXED = U"城堡勇者，Ag7 ?塔。";

std::vector<Font::GlyphLook> MixedLooks() {
    std::vector<Font::GlyphLook> looks;
    // The looks are grouped by setting, twelve characters to each, so a character's place in the
    // list is the setting's number times twelve plus its place in the text.
    for (const auto& [size, outline, color] :
         {std::tuple{28, 0, GOLD}, {28, 3, RED}, {61, 0, GOLD}, {12, 1, GOLD}, {140, 0, RED}}) {
        for (const char32_t character : MIXED) {
            looks.push_back({character, size, outline, color});
        }
    }
    return looks;
}

/// Enough new glyphs that the workers cannot be done with them when the first is taken.
std::vector<Font::GlyphLook> ManyLooks() {
    std::vector<Font::GlyphLook> looks;
    for (char32_t character = U'一'; character < U'一' + 300; ++character) {
        // Every third character has an outline, 100 of the 300, so both kinds are mixed in the
        // queue.
        looks.push_back({character, 90, character % 3 == 0 ? 4 : 0, GOLD});
    }
    return looks;
}

} // namespace

TEST_F(GlyphWorkersTest, FacesOnOtherThreadsRenderWhatTheMainOneDoes) {
    const std::vector<Font::GlyphLook> looks = MixedLooks();
    std::vector<std::vector<std::uint32_t>> expected;
    for (const Font::GlyphLook& look : looks) {
        expected.push_back(PixelsOf(Font::Render(look)));
    }
    EXPECT_TRUE(expected[MIXED.find(U' ')].empty());
    EXPECT_FALSE(expected[0].empty());
    // The first character again in the second setting: index 12 is the same character as index 0,
    // now with an outline of 3.
    EXPECT_NE(expected[0], expected[MIXED.size()]) << "an outline is not the fill";

    // Given its full size before the threads start, so the reference each thread holds to its own
    // list stays valid.
    std::vector<std::vector<std::vector<std::uint32_t>>> rendered(WORKERS);
    {
        // The threads are joined when this block ends, and only then are their lists read.
        std::vector<std::jthread> threads;
        for (auto& mine : rendered) {
            threads.emplace_back([&] {
                // Each thread opens a face of its own, so no face is used by two threads.
                Font::Face face(Font::FilePath());
                for (const Font::GlyphLook& look : looks) {
                    mine.push_back(PixelsOf(face.Render(look)));
                }
            });
        }
    }
    for (const auto& mine : rendered) {
        EXPECT_EQ(mine, expected);
    }
}

TEST_F(GlyphWorkersTest, AGlyphTakenAtOnceIsWholeWhereverItWasRendered) {
    const std::vector<Font::GlyphLook> looks = ManyLooks();
    GlyphWorkers workers(WORKERS);
    for (const Font::GlyphLook& look : looks) {
        workers.Prepare(look);
        // Asking twice for the same look must not change what Take gives.
        workers.Prepare(look);
    }
    for (const Font::GlyphLook& look : looks) {
        const std::vector<std::uint32_t> taken = PixelsOf(workers.Take(look));
        ASSERT_FALSE(taken.empty());
        ASSERT_EQ(taken, PixelsOf(Font::Render(look)))
            << Strings::Encode(std::u32string(1, look.character));
    }

    // Whatever was not prepared, or was forgotten, is rendered where it is taken.
    const Font::GlyphLook first = looks.front();
    workers.Prepare(first);
    workers.Forget();
    EXPECT_EQ(PixelsOf(workers.Take(first)), PixelsOf(Font::Render(first)));
    // With no workers and nothing prepared, Take still has to give the whole glyph.
    EXPECT_EQ(PixelsOf(GlyphWorkers(0).Take(first)), PixelsOf(Font::Render(first)));
}

TEST_F(GlyphWorkersTest, AnOutlinedTextPreparedAndDrawnAtOnceLooksAsOneDrawnAlone) {
    constexpr int WIDTH = 720;
    constexpr int HEIGHT = 400;
    const auto draw = [&](bool prepared) {
        // The renderer draws into this surface, so it is declared first and is freed after the
        // renderer and the painter.
        const SdlPointer<SDL_Surface> target(
            SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
        const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
        Painter painter(renderer.get());
        const TextLayout text = TextLayout::Make(
            Markup::Parse("远方的山丘上，[b]七座[/b]古塔守着<color=#C03020>沉睡的城</color>。"
                          "Deepward 1.2 — 勇者们，出发吧！"),
            {.size = 46}, WIDTH, true);
        painter.Begin({}, 1);
        painter.SetState({.clip = {0, 0, WIDTH, HEIGHT}, .tint = Color::WHITE});
        if (prepared) {
            // The same place, text and colour as the drawing that follows at once, when glyphs may
            // still be in the making.
            painter.PrepareText({10, 10}, text, RED);
        }
        painter.DrawText({10, 10}, text, RED);
        painter.End();
        const Surface pixels(SDL_DuplicateSurface(target.get()));
        std::vector<std::uint32_t> all;
        for (int y = 0; y < HEIGHT; ++y) {
            all.insert(all.end(), pixels.Row(y).begin(), pixels.Row(y).end());
        }
        return all;
    };
    const std::vector<std::uint32_t> alone = draw(false);
    // Two blank pictures would also be equal, so the text must first have left more than 10000 of
    // the 288000 pixels set.
    EXPECT_GT(std::ranges::count_if(alone, [](std::uint32_t pixel) { return pixel != 0; }), 10000);
    EXPECT_EQ(draw(true), alone);
}

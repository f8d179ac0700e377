#include "platform/host/WindowCanvas.h"
#include "platform/engine/DisplayList.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "support/stage/Gallery.h"
#include "support/stage/StageTest.h"

namespace {

constexpr Color GROUND = Color::Hex(0x05060A);
/// The byte of a window's pixel that it does not show.
constexpr std::uint32_t SHOWN = 0x00FFFFFF;

/// A window on SDL's video driver that shows nothing, which still keeps the window's picture.
class WindowCanvasTest : public StageTest {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_.reset(SDL_CreateWindow("canvas", 0, 0, 720, 1280, SDL_WINDOW_RESIZABLE));
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        canvas_ = std::make_unique<WindowCanvas>(window_.get());
        OpenGallery();
        Play("wait 1");
    }

    void TearDown() override {
        canvas_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        StageTest::TearDown();
    }

    /// The stage as the renderer alone draws it onto a picture like the window's, of that size.
    static SdlPointer<SDL_Surface> DrawnByRenderer(Cell size) {
        SdlPointer<SDL_Surface> picture(
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
        const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(picture.get()));
        Painter painter(renderer.get());
        SDL_SetRenderDrawColor(renderer.get(), GROUND.r, GROUND.g, GROUND.b, GROUND.a);
        SDL_RenderClear(renderer.get());
        const Transform screen = WindowCanvas::FitInto(size);
        painter.Begin(screen.origin, screen.scale.x);
        DisplayList().Draw(painter);
        painter.End();
        SDL_RenderFlush(renderer.get());
        return picture;
    }

    static int CountWrong(SDL_Surface* got, SDL_Surface* expected) {
        EXPECT_EQ(got->w, expected->w);
        EXPECT_EQ(got->h, expected->h);
        int wrong = 0;
        for (int y = 0; y < std::min(got->h, expected->h); ++y) {
            const auto* gotRow =
                static_cast<const std::uint32_t*>(got->pixels) + y * got->pitch / 4;
            const auto* expectedRow =
                static_cast<const std::uint32_t*>(expected->pixels) + y * expected->pitch / 4;
            for (int x = 0; x < std::min(got->w, expected->w); ++x) {
                const std::uint32_t shown = gotRow[x] & SHOWN;
                if (shown != (expectedRow[x] & SHOWN) && ++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << shown
                                  << " instead of " << (expectedRow[x] & SHOWN);
                }
            }
        }
        return wrong;
    }

    SdlPointer<SDL_Window> window_;
    std::unique_ptr<WindowCanvas> canvas_;
};

} // namespace

// Each change of size makes the window's picture anew: the painter must follow it there, at rest
// and scaled, wider than the screen and taller.
TEST_F(WindowCanvasTest, DrawsWhatTheRendererDrewAtEverySize) {
    const Cell sizes[] = {{720, 1280}, {920, 1280}, {450, 800}, {1000, 1500}, {720, 1280}};
    for (const Cell size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        SDL_SetWindowSize(window_.get(), size.x, size.y);

        canvas_->Draw();

        EXPECT_TRUE(canvas_->CopiesItself());
        const SdlPointer<SDL_Surface> expected = DrawnByRenderer(size);
        EXPECT_EQ(CountWrong(SDL_GetWindowSurface(window_.get()), expected.get()), 0);
    }
}

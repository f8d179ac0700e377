/*
 * Opens a window and drives the game from the wall clock. Each pass of Run polls events, runs the
 * fixed-length frames that have come due and then draws at most one picture, if the stage was
 * invalidated and the display is ready for another. A slow picture therefore does not slow the
 * game down, within the limit on catching up. Window events pause the loop or drop textures, while
 * input events go on to Input through PostSdlEvent.
 */
#include "platform/host/WindowHost.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Stage.h"
#include "platform/host/SdlInput.h"
#include "platform/host/WindowCanvas.h"
#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Cut to whole nanoseconds: 60 frames per second would give 16,666,666.
constexpr auto FRAME = std::chrono::nanoseconds(1'000'000'000 / Time::FRAMES_PER_SECOND);
/// After a longer stall the game goes on from where it was rather than racing to catch up.
constexpr int MOST_FRAMES_BEHIND = 30;
// The window takes this share of the largest size that fits, which leaves room for its frame and
// title bar.
constexpr float DESKTOP_SHARE = 0.92F;
// Stands in when SDL reports a rate of 0, its value for unknown.
constexpr int USUAL_REFRESH_RATE = 60;

/// SDL's video system, for as long as this lives.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // Left to itself, SDL would fall back to a driver that shows nothing.
        const bool named = std::ranges::any_of(
            std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
            [](const char* variable) { return SDL_getenv(variable) != nullptr; });
        // At default priority this yields to an SDL_VIDEODRIVER set in the environment. It must
        // precede SDL_InitSubSystem, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        if (!named || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("there is no display to open a window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title) {
    // This size remains in use if the display's bounds cannot be had.
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 size =
        Stage::DESIGN_SIZE * WindowCanvas::FitInto({desktop.w, desktop.h}).scale.x * DESKTOP_SHARE;
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
        RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Fail("cannot open a window: {}", SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

} // namespace

class WindowHost::Impl {
public:
    // SDL can start with text input already on. It is turned off here to match the initial
    // textField_, because FollowTextEntry acts only when the field changes.
    explicit Impl(const std::string& title) : window_(OpenWindow(title)) { SDL_StopTextInput(); }

    void SetIcon(const std::string& address) {
        Log::Guard("Window", [&] {
            SDL_SetWindowIcon(window_.get(), Surface::Decode(Sprite::Load(address).Bytes()).Get());
        });
    }

    void Run() {
        // The time at which the next game frame is due; it advances by exactly one FRAME per
        // frame, so that small delays do not add up.
        auto nextFrame = SteadyClock::now();
        while (!FrameLoop::IsQuitting()) {
            PollEvents();
            const auto now = SteadyClock::now();
            if (minimized_) {
                // Waits for an event instead of spinning. The null pointer leaves the event in the
                // queue for PollEvents, and resetting nextFrame keeps the minimized time from
                // being made up afterwards.
                SDL_WaitEventTimeout(nullptr, 250);
                nextFrame = SteadyClock::now();
                continue;
            }
            // After a stall of ten seconds at 60 frames per second, nextFrame moves up to 30
            // frames before now. The loop then runs 31 frames, the last one due exactly now,
            // rather than some 600.
            nextFrame = std::max(nextFrame, now - MOST_FRAMES_BEHIND * FRAME);
            // `now` stays fixed during the loop, so frames that take longer than FRAME cannot keep
            // it going forever.
            for (; nextFrame <= now && !FrameLoop::IsQuitting(); nextFrame += FRAME) {
                FrameLoop::RunFrame();
            }
            FollowTextEntry();
            // The time is tested first because TakeInvalid clears the mark: the other way round, a
            // change that came before the picture was due would be lost.
            if (now >= nextPicture_ && Stage::TakeInvalid()) {
                canvas_.Draw();
                // Half a frame early, or every picture would wait for the frame after its time.
                nextPicture_ = now + RefreshInterval() - FRAME / 2;
            }
            // Returns at once when the next frame is already overdue.
            std::this_thread::sleep_until(nextFrame);
        }
    }

private:
    // Built from the window size, not the pixel size, since SDL gives mouse positions and takes
    // the text input area in window coordinates.
    Transform Screen() const {
        Cell size;
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return WindowCanvas::FitInto(size);
    }

    std::chrono::nanoseconds RefreshInterval() const {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
        return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    }

    void PollEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) {
                FrameLoop::Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                OnWindowEvent(event.window.event);
            } else if (event.type == SDL_RENDER_DEVICE_RESET) {
                // A reset device has lost the contents of its textures, so they must be made again
                // and the stage redrawn even though nothing in it changed.
                canvas_.ForgetTextures();
                Stage::Invalidate();
            } else {
                PostSdlEvent(event, Screen());
            }
        }
    }

    void OnWindowEvent(int kind) {
        // Window events such as being uncovered or resized can spoil the shown picture without any
        // change to the stage.
        Stage::Invalidate();
        if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
            canvas_.ForgetTextures();
        }
        // Read from the window's flags rather than from `kind`, so that it is right after
        // whichever event ends the minimized state.
        minimized_ = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
        FrameLoop::SetPaused(minimized_);
    }

    /// The input method is on only while a field wants it: otherwise it would swallow WASD.
    void FollowTextEntry() {
        const Rect field = Input::TextEntryField();
        if (field == textField_) {
            return;
        }
        textField_ = field;
        if (field.IsEmpty()) {
            SDL_StopTextInput();
            return;
        }
        // The field is in design pixels, but SDL needs window coordinates to place the input
        // method's own window beside it.
        const Rect shown = Screen().Apply(field);
        SDL_Rect place{RoundToInt(shown.x), RoundToInt(shown.y), RoundToInt(shown.w),
                       RoundToInt(shown.h)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&place);
    }

    // The order of these fields is needed: the window requires SDL's video system and the canvas
    // requires the window. Destruction runs in reverse, so the renderer goes before its window,
    // and the window before SDL's video system.
    Video video_;
    SdlPointer<SDL_Window> window_;
    WindowCanvas canvas_{window_.get()};
    // Starts at the clock's epoch, so the first picture is due at once.
    SteadyClock::time_point nextPicture_;
    Rect textField_;
    bool minimized_ = false;
};

WindowHost::WindowHost(const std::string& title) : impl_(std::make_unique<Impl>(title)) {}

WindowHost::~WindowHost() = default;

void WindowHost::SetIcon(const std::string& address) {
    impl_->SetIcon(address);
}

void WindowHost::Run() {
    impl_->Run();
}

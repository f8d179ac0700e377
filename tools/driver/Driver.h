#pragma once

#include "driver/ScreenReader.h"
#include "platform/base/Log.h"
#include "platform/host/OffscreenHost.h"

#include <functional>

/// Plays whatever is on the stage as a player would, on a virtual clock. Make it before the
/// application, so that time and chance are its own from the start.
class Driver {
public:
    /// A morning in 2027.
    static constexpr double DEFAULT_EPOCH = 1'800'000'000 - 6 * 3600;

    explicit Driver(std::uint64_t seed = 1, double epoch = DEFAULT_EPOCH);
    ~Driver();

    /// Keeps the virtual clocks to the real one from the driver's making on, so that a service
    /// that keeps the real time takes the game's stamps however long it plays. The time that has
    /// passed so far, as the application started, moves them on at once. From then on a frame or
    /// an `away` waits until the real clock has come as far; frames that fell behind run at once.
    void KeepToRealTime();

    /// Runs one line of a script; a comment or blank line does nothing. Throws when it fails.
    void Execute(std::string_view line);
    /// Runs a script's lines until one fails, which throws with its file and line.
    void RunFile(const std::string& path);
    /// Names the script whose lines the caller executes, so that `run` looks beside it; none, as
    /// for standard input, makes `run` look from the working folder.
    void BeginScript(const std::string& path) {
        runningScripts_ = path.empty() ? std::vector<std::string>{} : std::vector{path};
    }
    /// The line without its comment and outer blanks.
    static std::string_view CommandOf(std::string_view line);

    /// What has been logged as an error since the last call.
    std::vector<std::string> TakeErrors() { return errors_.Take(); }
    OffscreenHost& Host() { return host_; }
    /// Called after every frame, for example to draw it.
    std::function<void()> onFrame;

    void RunFrames(std::int64_t count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it has not within that time.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    void Until(std::string_view text);
    void Press(std::string_view what);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void TapCell(Cell cell);
    /// Taps the world object of that name that is nearest to the middle of the screen.
    void TapToward(std::string_view name);
    void PressKey(const std::string& name, double seconds = 0);
    void Type(std::string_view text);
    void Away(double seconds);
    void Shot(const std::string& path);

private:
    std::string ScriptPath(const std::string& name) const;
    /// Waits until the real clock has come as far as the virtual one, if it is kept to.
    void KeepPace() const;

    Log::Recorder errors_;
    OffscreenHost host_;
    std::vector<std::string> runningScripts_;
    /// The real monotonic clock less the virtual one when the driver was made.
    double realLead_ = 0;
    bool isKeptToRealTime_ = false;
};

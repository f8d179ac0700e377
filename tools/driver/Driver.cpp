/*
 * Carries out text commands against the game by posting input and running frames. Execute() splits
 * a line into verb and argument and calls the matching method; those that let the game run do so
 * through RunFrames(), which keeps pace with real time if asked and stops on quitting. Waiting is
 * built on WaitFor(), which looks at the screen between short runs of frames. Scripts may run
 * others, and runningScripts_ holds the chain of open ones, used for relative paths, for finding
 * loops and for limiting depth. Failures are thrown, and RunFile() adds the script and line on
 * their way out.
 */
#include "driver/Driver.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Stage.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

constexpr double UNTIL_SECONDS = 30;
constexpr double PRESS_SECONDS = 5;
/// How long `press` waits for a moving node to come to rest before it aims at it anyway.
constexpr double SETTLE_SECONDS = 0.6;
constexpr int FRAMES_PER_LOOK = 2;
/// Long enough for a fixed step to see it.
constexpr int TAP_FRAMES = 3;
constexpr std::size_t MOST_NESTED_SCRIPTS = 16;
/// The world position of a tower board's cell (0, 0).
constexpr Vec2 BOARD_ORIGIN{-4.5F, -3.5F};

std::vector<double> Numbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    // Repeated blanks give empty words, which are skipped, so "1  2" still counts as two numbers.
    for (const std::string& word : Strings::Split(text, ' ')) {
        if (const std::optional<double> number = Strings::ParseDouble(word)) {
            numbers.push_back(*number);
        } else if (!word.empty()) {
            Fail("\"{}\" is no number", word);
        }
    }
    if (numbers.size() != count) {
        Fail("expected {} numbers", count);
    }
    return numbers;
}

Vec2 PointAt(const std::vector<double>& numbers, std::size_t index) {
    return {static_cast<float>(numbers[index]), static_cast<float>(numbers[index + 1])};
}

double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Searches below the parent, which is not itself compared. It goes on beneath a match as well, so
// nested nodes of the same name are all collected.
void CollectScreenPlaces(const Node& parent, std::string_view name, std::vector<Vec2>& places) {
    for (const Handle<Node>& child : parent.Children()) {
        if (child->Name() == name) {
            places.push_back(Camera::Main()->WorldToScreen(child->WorldPosition()));
        }
        CollectScreenPlaces(*child, name, places);
    }
}

} // namespace

Driver::Driver(std::uint64_t seed, double epoch) {
    Clock::UseVirtual(epoch);
    Random::Seed(seed);
    // The gap between the steady real clock and the virtual one, which has to be virtual by now.
    // Adding it to the virtual time gives the real moment at which that time is due: real 1000 and
    // virtual 0 make a lead of 1000.
    realLead_ = RealSeconds() - Clock::Monotonic();
}

Driver::~Driver() {
    Clock::UseReal();
}

void Driver::KeepToRealTime() {
    isKeptToRealTime_ = true;
    // Catches up with real time that has already gone by. With a lead of 1000, real 1003 and
    // virtual 1, the clock moves on by 2 seconds; the lower bound of 0 keeps it from running
    // backwards.
    Clock::Advance(std::max(0.0, RealSeconds() - realLead_ - Clock::Monotonic()));
}

void Driver::KeepPace() const {
    if (isKeptToRealTime_) {
        // With a lead of 1000, virtual 5 and real 1003, it sleeps for 2 seconds. When the virtual
        // clock is behind, the value is negative and sleep_for() returns at once, so frames follow
        // without a pause until it has caught up.
        const double ahead = Clock::Monotonic() + realLead_ - RealSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
}

std::string_view Driver::CommandOf(std::string_view line) {
    // A "#" inside a word is no comment.
    line = Strings::Trim(line);
    // "tap 3 4 # left" becomes "tap 3 4", while "press a#b" stays whole. An argument that contains
    // a blank followed by "#" is therefore cut short.
    return line.starts_with('#') ? "" : Strings::Trim(line.substr(0, line.find(" #")));
}

void Driver::Execute(std::string_view line) {
    line = CommandOf(line);
    // Without a blank, find() gives npos and the whole line is the verb, which leaves the argument
    // empty.
    const std::string_view verb = line.substr(0, line.find(' '));
    const std::string rest(Strings::Trim(line.substr(verb.size())));
    if (verb.empty() || verb == "screen") {
        return;
    }
    if (verb == "quit") {
        FrameLoop::Quit();
    } else if (verb == "wait") {
        Wait(Numbers(rest, 1)[0]);
    } else if (verb == "away") {
        Away(Numbers(rest, 1)[0]);
    } else if (verb == "tap") {
        Tap(PointAt(Numbers(rest, 2), 0));
    } else if (verb == "hold") {
        const std::vector<double> numbers = Numbers(rest, 3);
        // A hold is a drag that ends where it began.
        Drag(PointAt(numbers, 0), PointAt(numbers, 0), numbers[2]);
    } else if (verb == "drag") {
        const std::vector<double> numbers = Numbers(rest, 5);
        Drag(PointAt(numbers, 0), PointAt(numbers, 2), numbers[4]);
    } else if (verb == "cell") {
        const std::vector<double> numbers = Numbers(rest, 2);
        TapCell({RoundToInt(numbers[0]), RoundToInt(numbers[1])});
    } else if (rest.empty()) {
        Fail("\"{}\" is no command, or lacks its argument", verb);
    } else if (verb == "key") {
        // The last word is taken as a duration if it parses as one; otherwise the whole text is
        // the key's name. Without a blank there is no duration, so "key 5" names the key 5.
        const std::size_t blank = rest.rfind(' ');
        const auto seconds = blank == std::string::npos
                                 ? std::nullopt
                                 : Strings::ParseDouble(std::string_view(rest).substr(blank));
        PressKey(seconds ? rest.substr(0, blank) : rest, seconds.value_or(0));
    } else if (verb == "until") {
        Until(rest);
    } else if (verb == "press") {
        Press(rest);
    } else if (verb == "toward") {
        TapToward(rest);
    } else if (verb == "type") {
        Type(rest);
    } else if (verb == "shot") {
        Shot(rest);
    } else if (verb == "run") {
        RunFile(ScriptPath(rest));
    } else {
        Fail("\"{}\" is no command", verb);
    }
}

/// From the folder of the script whose line names it, wherever the driver was started; a line
/// that no script holds, as on standard input, names it from the working folder.
std::string Driver::ScriptPath(const std::string& name) const {
    if (runningScripts_.empty()) {
        return name;
    }
    // With scripts/a/start.txt running, "../b.txt" becomes scripts/a/../b.txt. An absolute name
    // replaces the folder altogether.
    return (std::filesystem::path(runningScripts_.back()).parent_path() / name).string();
}

/// A script that is running already, however it is named, would run itself for ever; a chain of
/// distinct scripts only goes too deep.
void Driver::RunFile(const std::string& path) {
    const auto running = std::ranges::find_if(runningScripts_, [&path](const std::string& script) {
        std::error_code error;
        // Compares the files themselves and not the spelling, so "a.txt" and "./a.txt" match. With
        // the error code a missing file counts as different and does not throw here.
        return std::filesystem::equivalent(script, path, error);
    });
    if (running != runningScripts_.end()) {
        // Starts at the script that is being entered again, so the message shows the loop alone:
        // if a runs b, b runs c and c runs b, it reads "b runs c runs b".
        std::vector<std::string> chain(running, runningScripts_.end());
        chain.push_back(path);
        Fail("{} runs itself: {}", path, Strings::Join(chain, " runs "));
    }
    if (runningScripts_.size() >= MOST_NESTED_SCRIPTS) {
        Fail("{}: scripts nested more than {} deep", path, MOST_NESTED_SCRIPTS);
    }
    // Read before the path is pushed, so a file that cannot be read leaves the chain as it was.
    const std::vector<std::string> lines = Strings::Split(Files::Read(path), '\n');
    runningScripts_.push_back(path);
    for (std::size_t index = 0; index < lines.size() && !FrameLoop::IsQuitting(); ++index) {
        try {
            Execute(lines[index]);
        } catch (const std::exception& error) {
            // The chain must be shortened on this way out too, or later relative paths would start
            // from a script that has ended. Each level puts its own place in front, so a nested
            // failure reads like "a:3: b:7: ...".
            runningScripts_.pop_back();
            Fail("{}:{}: {}", path, index + 1, error.what());
        }
    }
    runningScripts_.pop_back();
}

void Driver::RunFrames(std::int64_t count) {
    // Quitting is looked at before each frame, so a long wait ends soon after the game asks to
    // close.
    for (; count > 0 && !FrameLoop::IsQuitting(); --count) {
        KeepPace();
        FrameLoop::RunFrame();
        if (onFrame) {
            onFrame();
        }
    }
}

void Driver::Wait(double seconds) {
    RunFrames(Time::FramesIn(seconds));
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition comes first, so something already true costs no frames, and it is tested once
    // more after the last frames before the wait gives up.
    for (auto left = Time::FramesIn(seconds); !condition(); left -= FRAMES_PER_LOOK) {
        if (left <= 0 || FrameLoop::IsQuitting()) {
            return false;
        }
        RunFrames(FRAMES_PER_LOOK);
    }
    return true;
}

void Driver::Until(std::string_view text) {
    if (!WaitFor([text] { return ScreenReader().Shows(text); }, UNTIL_SECONDS)) {
        Fail("\"{}\" did not appear", text);
    }
}

void Driver::Press(std::string_view what) {
    std::optional<ScreenReader::Target> target;
    std::optional<double> reachableSince;
    const auto isReady = [&] {
        // The new find goes into target and the previous one into before, so two looks in a row
        // can be compared.
        const auto before = std::exchange(target, ScreenReader().Find(what));
        if (!target || !target->point) {
            return false;
        }
        // Keeps the first moment at which the node could be clicked. Later looks that find it
        // covered or gone do not reset it.
        reachableSince = reachableSince.value_or(Time::Elapsed());
        // Ready when the same node has the same rectangle in two looks, or when it has been moving
        // for so long that waiting is pointless.
        return (before && before->node == target->node && before->rect == target->rect) ||
               Time::Elapsed() - *reachableSince >= SETTLE_SECONDS;
    };
    // Running out of time is no failure if the last look found a point to click. Past this check
    // both target and its point are set, as the tap below requires.
    if (!WaitFor(isReady, PRESS_SECONDS) && !(target && target->point)) {
        if (!target) {
            Fail("there is no \"{}\" on the screen", what);
        }
        Fail("\"{}\" takes no click; the pointer stops on \"{}\"", what,
             target->cover ? target->cover->Path() : "nothing");
    }
    Tap(*target->point);
}

void Driver::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::PostPointerMove(from);
    Input::PostPointerButton(true);
    // The press is seen at the starting point for one frame before the pointer moves.
    RunFrames(1);
    // The frame above counts too, so 2 more make the 3 of TAP_FRAMES even for 0 seconds. The
    // minimum also keeps the division below from dividing by zero.
    const auto frames = std::max<std::int64_t>(Time::FramesIn(seconds), TAP_FRAMES - 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Input::PostPointerMove(
            Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames(1);
    }
    Input::PostPointerButton(false);
    // Lets the game act on the release before the next command looks at the screen.
    RunFrames(2);
}

void Driver::TapCell(Cell cell) {
    if (!Camera::Main()) {
        Fail("there is no board on the screen");
    }
    // One world unit to a cell: cell (2, 3) lies at (-2.5, -0.5) before the camera maps it to the
    // screen.
    Tap(Camera::Main()->WorldToScreen(BOARD_ORIGIN + cell.ToVec2()));
}

void Driver::TapToward(std::string_view name) {
    std::vector<Vec2> places;
    CollectScreenPlaces(Stage::World(), name, places);
    const Vec2 screen = Stage::Ui().Size();
    const auto nearest = std::ranges::min_element(
        places, {}, [&](Vec2 place) { return (place - screen / 2).Length(); });
    // The test for an empty list comes first, because nearest may not be dereferenced then.
    if (nearest == places.end() || !Rect{0, 0, screen.x, screen.y}.Contains(*nearest)) {
        Fail("there is no \"{}\" on the screen", name);
    }
    Tap(*nearest);
}

void Driver::PressKey(const std::string& name, double seconds) {
    OffscreenHost::PostKey(name, true);
    // A key without a duration is still held for 3 frames, so that a fixed step can notice it.
    RunFrames(std::max<std::int64_t>(Time::FramesIn(seconds), TAP_FRAMES));
    OffscreenHost::PostKey(name, false);
    RunFrames(2);
}

void Driver::Type(std::string_view text) {
    Input::PostText(text);
    RunFrames(2);
}

void Driver::Away(double seconds) {
    // The clock jumps while the loop is paused, so the game meets the gap as one absence and not
    // as a run of frames. When kept to real time, KeepPace() sleeps through it: "away 60" then
    // really takes about a minute.
    FrameLoop::SetPaused(true);
    Clock::Advance(seconds);
    KeepPace();
    FrameLoop::SetPaused(false);
    RunFrames(2);
}

void Driver::Shot(const std::string& path) {
    // Draws first, so that the picture shows the state that the commands so far have led to.
    host_.Draw();
    host_.SavePng(path);
}

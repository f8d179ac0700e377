/*
 * Plays the game through the driver while writing the script that repeats it. Do both records and
 * executes a command, whereas Settle watches the game in short glances that are not recorded and
 * notes the time they took as a single wait. TravelTo alternates the two: it taps one leg of the
 * way, lets the game settle, and plans again from where the hero then stands.
 */
#include "route/script/ScriptWriter.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "route/StoryPlayer.h"
#include "tower/board/BoardHero.h"
#include "tower/board/FloorKeeper.h"
#include "tower/board/TowerGame.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double GLANCE = 0.05;
/// The board is rebuilt 0.1 s after a change; the rest lets a script survive small changes of pace.
constexpr double QUIET = 0.3;
/// `press` waits well beyond this by itself.
constexpr double PRESS_PATIENCE = 2;
constexpr double WINDOW_CLOSING = 0.4;
constexpr double LONGEST_WAIT = 900;
constexpr int MOST_LEGS = 60;
constexpr const char* NEXT_LINE = "Next";

bool IsHeroFree() {
    // Either can be missing, for instance while no game is on the screen.
    if (!TowerGame::Instance() || !BoardHero::Instance()) {
        return false;
    }
    const auto mover = BoardHero::Instance()->GetNode().GetComponent<GridMover>();
    return TowerGame::Instance()->playerCanMove() && mover->GetState() == GridMover::State::Idle;
}

bool CanPress(const ScreenReader& screen, const std::string& name) {
    const auto target = screen.Find(name);
    return target && target->point;
}

std::vector<std::string> ChoicesOn(const ScreenReader& screen) {
    std::vector<std::string> choices;
    // Choices are numbered from 1 without gaps, so the first missing number ends the list.
    while (const auto choice = screen.Find(fmt::format("Choice{}", choices.size() + 1))) {
        choices.push_back(choice->node->Get("title").ReadableText());
    }
    return choices;
}

} // namespace

void ScriptWriter::Comment(const std::string& text) {
    text_ += fmt::format("{}# {}\n", text_.empty() ? "" : "\n", text);
}

void ScriptWriter::Do(const std::string& command) {
    // Written before it is executed, so that the script of a failed run ends with the command that
    // failed.
    text_ += command + "\n";
    driver_.Execute(command);
    if (const auto errors = driver_.TakeErrors(); !errors.empty()) {
        Fail("by \"{}\" the game had logged: {}", command, Strings::Join(errors, "; "));
    }
}

void ScriptWriter::RunStep(const std::string& name) {
    // The script names the step by a relative path, while the driver here needs the one from the
    // working folder.
    text_ += fmt::format("run steps/{}.play\n", name);
    driver_.RunFile(fmt::format("tests/playthroughs/steps/{}.play", name));
}

void ScriptWriter::TapCell(Cell cell) {
    Do(fmt::format("cell {} {}", cell.x, cell.y));
}

void ScriptWriter::Settle(const std::function<bool()>& isOver) {
    const double start = Time::Elapsed();
    double lastCommand = start;
    double lastBusy = start;
    // Rest means QUIET seconds in a row without a busy glance; a single one starts the count
    // again.
    while (Time::Elapsed() - lastBusy < QUIET) {
        if (Time::Elapsed() - start > LONGEST_WAIT) {
            Fail("the game does not come to rest");
        }
        driver_.Wait(GLANCE);
        // While `isOver` does not hold, a free hero still counts as busy, and the screen is
        // checked for something to answer.
        if (IsHeroFree() && (!isOver || isOver())) {
            continue;
        }
        const ScreenReader screen;
        if (screen.Shows(habits_.ending)) {
            break;
        }
        if (const std::string reply = Reply(screen); !reply.empty()) {
            // Shorter delays need no line of their own, because `press` in the script waits for
            // its target.
            if (Time::Elapsed() - lastCommand > PRESS_PATIENCE) {
                NoteWait(Time::Elapsed() - lastCommand);
            }
            Press(reply);
            if (std::ranges::count(habits_.buttons, reply) > 0) {
                Do(fmt::format("wait {}", WINDOW_CLOSING));
            }
            lastCommand = Time::Elapsed();
        }
        lastBusy = Time::Elapsed();
    }
    // Covers the time since the last command, so that a replay does not go on before the game has
    // come to rest.
    NoteWait(Time::Elapsed() - lastCommand);
}

std::string ScriptWriter::Reply(const ScreenReader& screen) const {
    // Choices come first, then the next line, then the window buttons in the order of the habits.
    if (const auto choices = ChoicesOn(screen); !choices.empty()) {
        return choices[PickAnswer(choices, habits_.answers)];
    }
    if (CanPress(screen, NEXT_LINE)) {
        return NEXT_LINE;
    }
    for (const std::string& button : habits_.buttons) {
        if (CanPress(screen, button)) {
            return button;
        }
    }
    return "";
}

void ScriptWriter::NoteWait(double seconds) {
    // Rounds up to a tenth, so a replay never waits less than was measured: 1.23 becomes 1.3.
    text_ += fmt::format("wait {}\n", std::ceil(seconds * 10) / 10);
}

Spot ScriptWriter::HeroSpot() {
    return {FloorKeeper::Instance()->curFloorNum(), BoardHero::Instance()->grid()};
}

void ScriptWriter::TravelTo(const Territory& territory, int piece, Territory::Flights flights,
                            const std::function<void(int floor)>& fly) {
    for (int legs = 0; legs < MOST_LEGS; ++legs) {
        // Only the first leg is used, since the hero's floor and the highest floor may have
        // changed after it.
        const auto leg =
            territory.FirstLeg(HeroSpot(), piece, flights, FloorKeeper::Instance()->maxFloorNum);
        if (!leg) {
            return;
        }
        leg->isFlight ? fly(leg->tap.floor) : TapCell(leg->tap.cell);
        Settle();
    }
    Fail("the hero gets no further than floor {}", HeroSpot().floor);
}

#pragma once

#include "driver/Driver.h"
#include "route/Territory.h"

/// Plays a tower game in the real application through the driver, and writes down each command as
/// a script that plays the same game again. A failed command or a logged error throws.
class ScriptWriter {
public:
    /// What to do when the game asks.
    struct Habits {
        /// The story's choices to take; see PickAnswer.
        std::vector<std::string> answers;
        /// Buttons that close a window, pressed whenever one shows.
        std::vector<std::string> buttons;
        /// A text of the last screen, at which there is nothing more to wait for.
        std::string ending;
    };

    ScriptWriter(Driver& driver, Habits habits) : driver_(driver), habits_(std::move(habits)) {}

    void Comment(const std::string& text);
    void Do(const std::string& command);
    /// Runs a fragment of tests/playthroughs/steps, by a path that holds from any working folder.
    void RunStep(const std::string& name);
    void Press(const std::string& what) { Do("press " + what); }
    void TapCell(Cell cell);
    /// Waits, reading dialogue and answering windows, until the hero has been free for a moment
    /// and `isOver`, if given, holds.
    void Settle(const std::function<bool()>& isOver = {});
    /// Takes stairs and flights until the hero can walk straight to a piece. `fly` presses the
    /// buttons for a flight to a floor.
    void TravelTo(const Territory& territory, int piece, Territory::Flights flights,
                  const std::function<void(int floor)>& fly);

    const std::string& Text() const { return text_; }
    static Spot HeroSpot();

private:
    /// What to press in answer to the screen; "" when nothing asks.
    std::string Reply(const ScreenReader& screen) const;
    void NoteWait(double seconds);

    Driver& driver_;
    Habits habits_;
    std::string text_;
};

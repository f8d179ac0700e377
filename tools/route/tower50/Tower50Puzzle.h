#pragma once

#include "route/Puzzle.h"
#include "route/tower50/Ambition.h"

/// The 50-floor game as a puzzle. A move is touching a piece, a purchase, a step that sets
/// something off or the use of a tool; what lies in the open is picked up, and new stairs are
/// taken, as soon as that costs nothing.
class Tower50Puzzle : public Puzzle {
public:
    explicit Tower50Puzzle(Ambition ambition);

    void Restart() override;
    Outcome Try(Move move) override;
    bool IsOver() const override { return game.ascent.ending != 0 || game.ascent.isDead; }
    double Score() const override;
    Route Suggest(Dice& dice) const override;
    Move AnyMove(Dice& dice) const override;
    Route AnyErrand(Dice& dice) const override;
    std::optional<Move> Variation(Move move, Dice& dice) const override;
    int MoveCount() const override { return static_cast<int>(deeds_.size()); }
    std::string NameOf(Move move) const override;

    bool IsGoalMet() const;

    const Ambition ambition;
    Tower50Game game;

private:
    /// What a move stands for. The first moves are the pieces, by their numbers.
    struct Deed {
        enum Verb { TOUCH, BUY, STEP, USE };

        Verb verb = TOUCH;
        /// The piece, the altar or the tool.
        int what = 0;
        int offer = 0;
        Spot spot = {};
    };

    void ListDeeds();
    void ListUses(int item);
    Move Add(const Deed& deed);
    bool Do(const Deed& deed);
    bool MayBuyAt(int altar) const;
    void CollectLoose();
    /// Takes one thing that borders on `region`; false when there is none.
    bool CollectFrom(int floor, CellSet region);

    // In Tower50Hunches.cpp.
    void ListErrands();
    /// Lower is more tempting; negative is out of the question.
    double Reluctance(int piece) const;
    bool IsObviousUse(const Deed& use) const;

    std::vector<Deed> deeds_;
    std::vector<bool> shunned_;
    Route people_;
    Route purchases_;
    std::map<int, Route> usesByTool_;
    Route obviousUses_;
    std::map<Spot, Move> steps_;
    /// Each is the doors and monsters on some way from a floor's stairs to a piece, and the piece.
    std::vector<Route> errands_;
};

#pragma once

#include "route/script/ScriptWriter.h"
#include "route/tower50/Tower50Puzzle.h"

#include <set>

/// Does in the real application whatever the hero of a puzzle does, from the start menu to the
/// ending, and throws as soon as the two heroes or their floors differ.
class Tower50Pilot : private Tower50Game::Watcher {
public:
    /// The application must have just started, with an empty data folder.
    Tower50Pilot(Tower50Puzzle& puzzle, Driver& driver);
    ~Tower50Pilot() override { puzzle_.game.watcher = nullptr; }

    void Fly(const Route& route);
    const std::string& Script() const { return script_.Text(); }

private:
    void OnEnter(Spot stand, Cell target) override;
    void OnUse(Spot stand, int item) override;
    void OnBuy(Spot stand, Cell altar, int offer) override;

    /// Travels to `stand`. With a target it ends with a tap on that, whose outcome is yet to come.
    void Go(Spot stand, std::optional<Cell> target);
    void FlyTo(int floor);
    /// Whether a tap on the cell leads the hero there over calm cells only.
    bool IsSafeTap(Cell cell) const;
    bool IsFloorAsPlanned() const;
    void CompareHeroes() const;
    void NoteFloor();

    Tower50Puzzle& puzzle_;
    const Tower50Game& game_;
    ScriptWriter script_;
    std::set<int> visitedFloors_;
};

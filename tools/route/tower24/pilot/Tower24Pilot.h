#pragma once

#include "route/script/ScriptWriter.h"
#include "route/tower24/Tower24Puzzle.h"

/// Does in the real application whatever the hero of a puzzle does, from the start menu to the
/// victory screen, and throws as soon as the two heroes differ.
class Tower24Pilot : private Tower24Puzzle::Watcher {
public:
    /// The application must have just started, with an empty data folder.
    Tower24Pilot(Tower24Puzzle& puzzle, Driver& driver);
    ~Tower24Pilot() override { puzzle_.SetWatcher(nullptr); }

    void Fly(const Route& route);
    const std::string& Script() const { return script_.Text(); }

private:
    void OnVisit(int piece) override;
    void OnTouch(int piece) override;
    void OnBuy(int shop, int keeper, int offer, int count) override;

    void StartGame();
    void CompareHeroes() const;

    Tower24Puzzle& puzzle_;
    ScriptWriter script_;
    int highestFloor_ = 0;
};

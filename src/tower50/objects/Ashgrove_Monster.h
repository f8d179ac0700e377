#pragma once

#include "tower/board/BoardMonster.h"

class GridMover;

/// A monster of the 50-floor tower. The story may step in before its fight and after it.
class Ashgrove_Monster : public BoardMonster {
public:
    void Configure(const Element& element) override;

    Forecast Predict(bool trueCost) const override;
    void Battle() override;
    /// The hero has won, losing that much life; with `boom`, by a bomb.
    void Defeat(int playerHurt, bool boom);
    /// In the running mode, before the lucky coin.
    int GetDropGold() const;
    void SetPosition(Vec2 position);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnCollided() override;

private:
    void GiveRewards(bool boom) const;
    /// Whether the hero, having beaten it, is drawn onto its cell.
    bool PullsHeroIn() const;

    int ANCIENT_DROP_GOLD = -1;
    /// What the names of its blocks start with.
    std::string TRIGGER_EVENT_NAME;
    bool ADD_TO_DIE_LIST = false;
    Handle<GridMover> moveableObj;
    Vec2 labelledAt_;
};

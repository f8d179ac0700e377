#pragma once

#include "tower/board/MapObject.h"
#include "tower/rules/BattleRule.h"

class UIMonsterCost;

/// A monster of either tower: its values, its damage label, and the rule that it fights only when
/// the hero is sure to win.
class BoardMonster : public MapObject, public MonsterStats {
public:
    int monsterId = 0;
    std::string monsterName;
    int SPEED = 1;

    void Configure(const Element& element) override;

    /// How a fight against the hero as he is now would go.
    virtual Forecast Predict(bool trueCost) const = 0;
    virtual void Battle() = 0;
    /// Whether its strikes ignore the hero's defence.
    virtual bool isMagicAttak() const { return false; }
    /// Gives a picture the look of a magic attacker.
    static void ShowAsMagic(Node& picture);
    /// Makes or updates its damage label.
    void UpdateMonsterCost(int cost, int nextATK);
    void UpdateMonsterCostPosition() const;

protected:
    void OnDisable() override;
    void OnCollided() override;
    void OnCollidedEnter() override;
    /// Leaves the board, unless the story's block "<blockName>_DIE" takes over: then false.
    bool Die(const std::string& blockName);

    /// Whether the story has blocks for it.
    bool TRIGGER_EVENT = false;

private:
    Handle<UIMonsterCost> monsterCost;
};

#pragma once

#include "platform/engine/Component.h"

/// The label at a monster's feet, in either tower, with the life that fighting it would cost.
class UIMonsterCost : public Component {
public:
    /// A new label in the current floor's group "MonstersCost".
    static UIMonsterCost& CreateFor(const Node& monster);

    /// A negative `num` is a fight that cannot be won; `nextATK` shows when the player asks for it.
    void SetNum(int num, int nextATK) const;
    void UpdatePosition(Vec2 monsterPosition) const;
};

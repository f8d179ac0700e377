#pragma once

#include "core/TeamTag.h"
#include "platform/base/Color.h"
#include "platform/base/Handle.h"

#include <map>
#include <string>
#include <vector>

class Node;

namespace Deepward {

/// The numbers and words that jump out of the two sides of a battle. Those that follow each other
/// closely are stacked, so that all can be read.
class JumpingNumbers : public Object {
public:
    /// The numbers start at these markers, and become their siblings.
    JumpingNumbers(Node& enemySpawnPoint, Node& allySpawnPoint);

    /// A change of health; 0 is a miss.
    void InitEnemyJump(int delta) { ShowDelta(delta, TeamTag::Enemy); }
    void InitAllyJump(int delta) { ShowDelta(delta, TeamTag::Ally); }
    void InitJump(const std::string& content, Color color, TeamTag tag);

private:
    struct Jump {
        Handle<Node> node;
        float restTime;
    };
    struct Side {
        Handle<Node> spawnPoint;
        /// 1 where numbers rise and stack downwards, -1 where they fall and stack upwards.
        float direction;
        /// What is left of the newest number's life.
        float cooldown = 0;
        float offset = 0;
        std::vector<Jump> jumps = {};
    };

    void ShowDelta(int delta, TeamTag tag);
    void UpdateJumps();

    std::map<TeamTag, Side> sides_;
};

} // namespace Deepward

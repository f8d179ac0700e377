#pragma once

namespace Deepward {

/// A side of a battle; as a result, the winner.
enum class TeamTag { Draw = 0, Enemy = 1, Ally = 2 };

constexpr const char* NameOf(TeamTag tag) {
    return tag == TeamTag::Draw ? "Draw" : tag == TeamTag::Enemy ? "Enemy" : "Ally";
}

} // namespace Deepward

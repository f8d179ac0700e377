#pragma once

namespace Deepward {

/// The effect that an extra skill creates: the values of its `skill_farther`.
enum class BuffKind {
    Bleed = 7001,
    Weaken = 7101,
    Cure = 7201,
    Gid = 7301,
    Freeze = 7401,
    Shield = 7501,
    Revive = 7601,
    Purify = 7701,
    Dodge = 7801,
    Slow = 7901,
    Rage = 8001,
};

} // namespace Deepward

#pragma once

namespace Deepward {

/// Why a floating tip is asked for. When more tips wait than can be shown in good time, routine
/// ones give way; an answer never does.
enum class TipKind {
    /// What the player's own action brought: a gain, a purchase, a refusal.
    Answer,
    /// What nobody pressed for, such as the goods of a production round.
    Routine,
};

} // namespace Deepward

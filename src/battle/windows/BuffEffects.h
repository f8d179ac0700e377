#pragma once

#include "platform/base/Handle.h"

#include <map>
#include <memory>
#include <vector>

class Transition;

namespace Deepward {

class AllySlot;
class Buff;
namespace FGUI::Battle {
class FUIBattleNodeUI;
}

/// Plays the animation and the sound that the skill table gives a buff, at the moments it names.
class BuffEffects : public Object {
public:
    using Slots = std::vector<std::unique_ptr<AllySlot>>;

    /// Both belong to the battle window, as this object does.
    BuffEffects(const FGUI::Battle::FUIBattleNodeUI& view, const Slots& slots)
        : view_(view), slots_(slots) {}

    /// For a buff that is about to be held.
    void PrepareTransitionAndAudio(Buff& buff);
    static void PlayUnlessPlaying(Transition& effect);

private:
    Handle<Transition> EffectOf(const Buff& buff) const;
    const AllySlot& SlotOf(const Buff& buff) const;
    void PlayOnce(Buff& buff);
    void PlayBuffAudio(Buff& buff);

    void StartLoop(Buff& buff);
    void EndLoop(Buff& buff);
    void ReplayLoops();

    void FreezeSlot(Buff& buff);
    void WaitToPlayUnfreezeTransition(Buff& buff);
    void WaitToUnfreezeAllyBtn(Buff& buff);

    const FGUI::Battle::FUIBattleNodeUI& view_;
    const Slots& slots_;
    /// How many live buffs want each looping effect.
    std::map<Transition*, int> continuousTransRecord;
};

} // namespace Deepward

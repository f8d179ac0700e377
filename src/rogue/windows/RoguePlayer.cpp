/*
 * Moves the token a share of the remaining way each frame and calls back once on arrival.
 */
#include "rogue/windows/RoguePlayer.h"

#include "platform/base/Time.h"
#include "platform/engine/Element.h"
#include "platform/ui/Transition.h"

#include <algorithm>

namespace Deepward {

void RoguePlayer::Configure(const Element& element) {
    speed = element.Float("speed");
}

void RoguePlayer::GoForward(Node& target, const Action& onArrival) {
    targetpos = target;
    callBack = onArrival;
    Transition::Find(GetNode(), "walk")->Play();
}

void RoguePlayer::Update() {
    constexpr float ARRIVAL_DISTANCE = 0.05F;
    if (!targetpos) {
        return;
    }
    const Vec2 target = targetpos->WorldPosition();
    const Vec2 next = Lerp(GetNode().WorldPosition(), target, std::min(speed * Time::DELTA, 1.0F));
    // With a share below 1 the easing never quite ends, so the last 0.05 is jumped; only height is
    // compared.
    const bool arrived = target.y - next.y <= ARRIVAL_DISTANCE;
    GetNode().SetWorldPosition(arrived ? target : next);
    if (arrived) {
        // Cleared before the call, so that a walk started by the callback keeps its target.
        targetpos = nullptr;
        callBack();
    }
}

} // namespace Deepward

/*
 * Fades a node by tweening its alpha, and fires the matching event at the end.
 */
#include "tower/widgets/AnimaColorA.h"

#include "platform/engine/Element.h"
#include "platform/tween/Tween.h"

void AnimaColorA::Configure(const Element& element) {
    isOpenAnima = element.Bool("isOpenAnima", isOpenAnima);
    animaSpeed = element.Float("animaSpeed", animaSpeed);
}

void AnimaColorA::OnEnable() {
    if (isOpenAnima) {
        ColorAnimaOpen();
    }
}

void AnimaColorA::Fade(float from, float to, const Event<>& onEnd) {
    // An earlier fade still running would fight this one over the alpha.
    Tween::KillAll(*this);
    GetNode().SetAlpha(from);
    // Speed is opacity a second: 2 gives a fade of 0.5 seconds.
    Tween::Value(*this, from, to, 1 / animaSpeed,
                 [this](float alpha) { GetNode().SetAlpha(alpha); })
        .SetEase(Ease::Linear)
        .OnComplete({this, [&onEnd] { onEnd(); }});
}

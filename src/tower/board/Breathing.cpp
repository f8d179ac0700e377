/*
 * Flips one shared flag every half second and scales all child figures by it, so they stay in
 * step.
 */
#include "tower/board/Breathing.h"

namespace {

constexpr float BREATH_SECONDS = 0.5F;
constexpr Vec2 CROUCHED_SCALE{1.03F, 0.94F};

} // namespace

void Breathing::Start() {
    InvokeRepeating({this, &Breathing::Breathe}, BREATH_SECONDS, BREATH_SECONDS);
}

void Breathing::Breathe() {
    crouched_ = !crouched_;
    for (const Handle<Node>& figure : GetNode().Children()) {
        figure->SetScale(crouched_ ? CROUCHED_SCALE : Vec2{1, 1});
    }
}

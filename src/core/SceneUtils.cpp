/*
 * Wraps the platform's node helpers for the main game and adds motion, counting and a delayed
 * action.
 */
#include "core/SceneUtils.h"

#include "platform/engine/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "services/NodeSprites.h"

#include <algorithm>
#include <cmath>

namespace Deepward::Utils {

void ChangeSprite(Node& go, const Sprite& sprite) {
    ::Utils::ChangeSprite(go, sprite);
}

Handle<Node> Instantiate(const std::string& path, Handle<Node> parent) {
    return Templates::Instantiate("main/" + path, parent, Vec2{});
}

void ImageToGray(Node& button) {
    ::Utils::ImageToGray(button);
}

void ImageToColored(Node& button) {
    ::Utils::ImageToColored(button);
}

void FlyTo(Node& com, float lifetime, float restTime, Vec2 distance, float transparencyDuration) {
    // One frame's share of the way, so the whole distance takes one call per frame over the
    // lifetime.
    com.SetPosition(com.Position() - distance * Time::DELTA / lifetime);
    const float half = lifetime / 2;
    // With a lifetime of 2 and 1.7 left, the nearer end is 0.3 away; a fade of 0.5 then gives an
    // alpha of 0.6.
    const float toNearestEnd = half - std::abs(half - restTime);
    const float alpha = std::clamp(toNearestEnd / transparencyDuration, 0.0F, 1.0F);
    for (const Handle<Node>& child : com.Children()) {
        child->SetAlpha(alpha);
    }
}

Tween& DoCounter(Label& textNode, int fromValue, int endValue, float duration) {
    // The tween keeps a reference to the label, which must outlive it.
    return Tween::Count(textNode, fromValue, endValue, duration,
                        [&textNode](int value) { textNode.SetText(value); });
}

// The action is taken by value, so the routine still owns it after the wait.
Routine WaitForSeconds(float duration, Action action) {
    co_await WaitSeconds(duration);
    action();
}

} // namespace Deepward::Utils

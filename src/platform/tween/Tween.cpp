/*
 * Animates values by calling a setter with eased progress once a frame. The factories build that
 * setter and hand it to Start, which stores the tween in the runner's list and returns it for
 * chained settings. The runner steps the list, and Step turns the frames gone by into a pass and a
 * position within it. Ending a tween only marks it dead; the runner frees it after the loop.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Log.h"
#include "platform/base/SingletonTemplate.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/engine/Node.h"

#include <algorithm>

/// Owns the tweens and steps them once a frame.
class TweenRunner : public SingletonTemplate<TweenRunner> {
public:
    std::vector<std::unique_ptr<Tween>> tweens;

    // The count is taken before the loop, so tweens started by a callback wait for the next step.
    void Step() {
        // By index: a callback may start more.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the tween itself and not to its slot in the vector, so it stays valid when
            // a callback makes the vector grow.
            Tween& tween = *tweens[i];
            try {
                tween.Step();
            } catch (const std::exception& error) {
                // A tween that throws ends here without completing, and the others go on.
                tween.Kill();
                Log::Error("[Tween] {}", error.what());
            }
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
    }
};

namespace {

/// A step from whatever `get` gives at the first call to `goal`.
template <class T, class Get, class Set>
auto Towards(Node& node, T goal, Get get, Set set) {
    // The start value is read once and kept, so repeated passes cover the same range. The node is
    // held by reference, which relies on Step checking the target before it calls apply_.
    return [&node, goal, get, set, from = std::optional<T>()](float t) mutable {
        if (!from) {
            from = std::invoke(get, node);
        }
        std::invoke(set, node, Lerp(*from, goal, t));
    };
}

} // namespace

Tween& Tween::Start(const Object& target, float seconds, std::function<void(float)> apply) {
    TweenRunner& runner = TweenRunner::Instance();
    Timers::AddUpdate({&runner, &TweenRunner::Step});
    Tween& tween = *runner.tweens.emplace_back(std::make_unique<Tween>());
    tween.target_ = target.GetLife();
    tween.apply_ = std::move(apply);
    tween.startFrame_ = Time::FrameCount();
    tween.frames_ = Time::FramesIn(seconds);
    return tween;
}

void Tween::Step() {
    if (!target_.IsAlive()) {
        Kill();
    }
    const std::int64_t elapsed = Time::FrameCount() - startFrame_;
    if (!IsAlive() || elapsed <= 0) {
        return;
    }
    // A negative count never ends, and 0 counts as one pass.
    const bool ends = loops_ >= 0 && elapsed >= frames_ * std::max(loops_, 1);
    // The 1 taken off keeps the last frame of a pass within it. With 10 frames a pass, frame 10 is
    // pass 0 at t = 1 and frame 11 is pass 1 at t = 0.1.
    const std::int64_t pass = ends ? std::max(loops_, 1) - 1 : (elapsed - 1) / frames_;
    const float t =
        ends ? 1 : static_cast<float>(elapsed - pass * frames_) / static_cast<float>(frames_);
    // Odd passes run backwards with yoyo, so two loops finish at the start value: pass 1, t = 1,
    // eased at 0.
    apply_(Eased(ease_, yoyo_ && pass % 2 == 1 ? 1 - t : t));
    // apply_ may have killed this tween, and then it must not complete. It is marked dead before
    // the callback, which therefore finds it already ended.
    if (ends && IsAlive()) {
        Kill();
        onComplete_();
    }
}

Tween& Tween::Move(Node& node, Vec2 position, float seconds) {
    return Start(node, seconds, Towards(node, position, &Node::Position, &Node::SetPosition));
}

Tween& Tween::MoveWorld(Node& node, Vec2 position, float seconds) {
    return Start(node, seconds,
                 Towards(node, position, &Node::WorldPosition, &Node::SetWorldPosition));
}

Tween& Tween::MoveY(Node& node, float y, float seconds) {
    const auto get = [](const Node& moved) { return moved.Position().y; };
    return Start(node, seconds, Towards(node, y, get, &Node::SetY));
}

Tween& Tween::Shift(Node& node, Vec2 offset, float seconds) {
    return Start(node, seconds, Towards(node, offset, &Node::Offset, &Node::SetOffset));
}

Tween& Tween::Scale(Node& node, float scale, float seconds) {
    const auto set = [](Node& scaled, Vec2 value) { scaled.SetScale(value); };
    return Start(node, seconds, Towards(node, Vec2{scale, scale}, &Node::Scale, set));
}

Tween& Tween::Fade(Node& node, float alpha, float seconds) {
    return Start(node, seconds, Towards(node, alpha, &Node::Alpha, &Node::SetAlpha));
}

Tween& Tween::Tint(Node& node, Color tint, float seconds) {
    return Start(node, seconds, Towards(node, tint, &Node::Tint, &Node::SetTint));
}

Tween& Tween::Value(const Object& target, float from, float to, float seconds,
                    std::function<void(float)> apply) {
    return Start(target, seconds,
                 [from, to, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); });
}

Tween& Tween::Count(const Object& target, int from, int to, float seconds,
                    std::function<void(int)> apply) {
    // Taken in double, since the distance between two ints can overflow an int, as from
    // -2000000000 to 2000000000.
    const double distance = static_cast<double>(to) - from;
    return Start(target, seconds, [from, distance, apply = std::move(apply)](float t) {
        apply(RoundToInt(from + distance * t));
    });
}

// Only marks the tweens, so the list keeps its length and a callback may call this in the middle
// of a step.
void Tween::KillAll(const Object& target) {
    for (const auto& tween : TweenRunner::Instance().tweens) {
        if (tween->target_ == target.GetLife()) {
            tween->Kill();
        }
    }
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, bool yoyo) {
    loops_ = loops;
    yoyo_ = yoyo;
    return *this;
}

Tween& Tween::OnComplete(const Action& callback) {
    onComplete_ = callback;
    return *this;
}

void Tween::Kill() {
    MarkDead();
}

#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Handle.h"
#include "platform/tween/Ease.h"

class Node;

/// A value that moves over time and ends exactly on its goal. It starts in the next frame, from
/// the value it finds then, and dies silently with its target. Keep a Handle to stop it.
///
///     Tween::Scale(bg, 1, 0.25F).SetEase(Ease::OutBack).OnComplete({this, &Box::OnOpened});
class Tween : public Object {
public:
    static Tween& Move(Node& node, Vec2 position, float seconds);
    static Tween& MoveWorld(Node& node, Vec2 position, float seconds);
    static Tween& MoveY(Node& node, float y, float seconds);
    /// Animates Node::Offset, which leaves the layout alone.
    static Tween& Shift(Node& node, Vec2 offset, float seconds);
    static Tween& Scale(Node& node, float scale, float seconds);
    static Tween& Fade(Node& node, float alpha, float seconds);
    static Tween& Tint(Node& node, Color tint, float seconds);
    static Tween& Value(const Object& target, float from, float to, float seconds,
                        std::function<void(float)> apply);
    static Tween& Count(const Object& target, int from, int to, float seconds,
                        std::function<void(int)> apply);

    /// Stops every tween of a target where it is, without completing it.
    static void KillAll(const Object& target);

    /// OutQuad by default.
    Tween& SetEase(Ease ease);
    /// Plays that many times, or endlessly for -1; with `yoyo` every second pass runs backwards.
    Tween& SetLoops(int loops, bool yoyo = false);
    Tween& OnComplete(const Action& callback);
    void Kill();

private:
    friend class TweenRunner;

    static Tween& Start(const Object& target, float seconds, std::function<void(float)> apply);
    void Step();

    Life target_;
    std::function<void(float)> apply_;
    Action onComplete_;
    Ease ease_ = Ease::OutQuad;
    std::int64_t startFrame_ = 0;
    std::int64_t frames_ = 1;
    int loops_ = 1;
    bool yoyo_ = false;
};

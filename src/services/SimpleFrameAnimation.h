#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

/// Plays the frames of a sheet (`sprites`) on its node's picture.
class SimpleFrameAnimation : public Component {
public:
    /// Puts an effect template at a point of the world, plays it once and destroys it. None when
    /// there is no such template.
    static Handle<Node> PlayEffect(const std::string& path, Vec2 position,
                                   Handle<Node> parent = {});

    void Configure(const Element& element) override;

    void Play();
    void PlayOnce(const Action& onEnd = {}, bool playBackward = false);
    /// Stops and runs the callback.
    void Stop();
    /// Stops on the opening frame, without the callback.
    void Reset();
    float Duration() const { return frameInterval * static_cast<float>(sprites.size()); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static constexpr float STOPPED = -1;

    int OpeningFrame() const { return backward ? static_cast<int>(sprites.size()) - 1 : 0; }
    void ShowFrame(int index);

    float frameInterval = 0.1F;
    int frameIndex = 0;
    float frameTimer = STOPPED;
    bool loop = true;
    bool playsAtStart = true;
    bool backward = false;
    std::vector<Sprite> sprites;
    Action callback;
};

#pragma once

#include "platform/engine/Component.h"

class Label;
class ProgressBar;

/// What plays in place of a rewarded video: a short countdown that the player may leave early.
class VideoScreen : public Component {
public:
    static constexpr float SECONDS = 3;

    /// `onClosed` learns whether the countdown ran to its end.
    static VideoScreen& Play(const Callback<bool>& onClosed);

protected:
    void Awake() override;
    void Update() override;

private:
    void Close(bool watched);

    Handle<Label> countdownText;
    Handle<ProgressBar> countdownBar;
    float elapsed_ = 0;
    Callback<bool> onClosed_;
};

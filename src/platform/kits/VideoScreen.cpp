#include "platform/kits/VideoScreen.h"

#include "platform/base/Time.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

#include <cmath>

VideoScreen& VideoScreen::Play(const Callback<bool>& onClosed) {
    Node& node = *Templates::Instantiate("res/Prefabs/Kits/Video");
    node.KeepAcrossScenes();
    VideoScreen& screen = *node.GetComponent<VideoScreen>();
    screen.onClosed_ = onClosed;
    return screen;
}

void VideoScreen::Awake() {
    countdownText = Get<Label>("countdownText");
    countdownBar = Get<ProgressBar>("countdownBar");
    countdownBar->SetMax(SECONDS);
    Get("skipButton").OnClick().Add(this, [this] { Close(false); });
}

void VideoScreen::Update() {
    elapsed_ += Time::DELTA;
    if (elapsed_ >= SECONDS) {
        Close(true);
        return;
    }
    countdownBar->SetValue(elapsed_);
    countdownText->SetText(static_cast<int>(std::ceil(SECONDS - elapsed_)));
}

void VideoScreen::Close(bool watched) {
    GetNode().Destroy();
    onClosed_(watched);
}

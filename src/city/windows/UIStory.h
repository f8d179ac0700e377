#pragma once

#include "ui/bindings/City/FUIStoryUI.h"

#include <map>

namespace Deepward {

/// Tells a story line by line, in words and pictures, and then waits for a tap.
class UIStory : public FGUI::City::FUIStoryUI {
public:
    void Awake(Handle<Node> go) override;

    /// `onClosed` runs at the player's tap. A story that does not exist closes the window at once
    /// and calls nobody back.
    void ShowStory(int storyId, const Action& onClosed, float secondsPerLine);

private:
    int NextIndex() const { return curIndex + 1; }
    bool HasNextContent() const { return contentDic.contains(NextIndex()); }
    void UpdateCooldown();
    void ShowNextContent();
    void ShowContinueText();
    void OnMaskClick();

    std::map<int, std::string> contentDic;
    int curIndex = -1;
    float interval = 0;
    /// Seconds since the story began.
    float timer = 0;
    Action callback;
};

} // namespace Deepward

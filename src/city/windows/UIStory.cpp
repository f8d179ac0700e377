/*
 * Plays a story on a timer, adding text or picture entries to a scrolling list. ShowStory loads
 * the lines and registers UpdateCooldown, which shows the next line whenever its time has come.
 * After the last line it stops itself and enables the tap that runs the callback and closes the
 * window.
 */
#include "city/windows/UIStory.h"

#include "config/DBManager.h"
#include "config/PictureUrl.h"
#include "config/StorytextDBManager.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "ui/bindings/City/FUIStoryImgCom.h"
#include "ui/bindings/City/FUIStoryTextCom.h"

namespace Deepward {
namespace {

constexpr char PICTURE_PREFIX[] = "story_";
constexpr int SAMPLE_LINES = 25;

/// What a negative story id tells, for trying out the window.
std::map<int, std::string> SampleStory() {
    std::map<int, std::string> lines;
    for (int order = 0; order < SAMPLE_LINES; ++order) {
        lines[order] = "这是第" + std::to_string(order) + "行";
    }
    return lines;
}

} // namespace

void UIStory::Awake(Handle<Node> go) {
    FUIStoryUI::Awake(go);
    viewNode->continueText->SetVisible(false);
}

void UIStory::ShowStory(int storyId, const Action& onClosed, float secondsPerLine) {
    auto story = storyId < 0 ? SampleStory() : DB().StorytextDB->GetStory(storyId);
    if (!story) {
        RemoveSelf();
        return;
    }
    contentDic = std::move(*story);
    callback = onClosed;
    interval = secondsPerLine;
    curIndex = -1;
    timer = 0;
    Timers::AddUpdate({this, &UIStory::UpdateCooldown});
}

void UIStory::UpdateCooldown() {
    timer += Time::DELTA;
    // The timer is never reset, so line n is due at n times the interval. At 2 seconds per line,
    // three lines appear at 0, 2 and 4 seconds, and the continue text at 6. At most one line is
    // added per update.
    if (timer < interval * static_cast<float>(NextIndex())) {
        return;
    }
    // Lines are looked up by consecutive index from 0, so a gap in the numbering ends the story
    // there.
    if (HasNextContent()) {
        ShowNextContent();
    } else {
        ShowContinueText();
        Timers::Remove({this, &UIStory::UpdateCooldown});
    }
}

void UIStory::ShowNextContent() {
    const std::string& content = contentDic.at(++curIndex);
    List& page = *viewNode->storyList;
    // Content such as "story_3" is a picture, and the whole string, prefix included, goes to
    // CityPictureUrl.
    if (content.starts_with(PICTURE_PREFIX)) {
        auto& picture =
            Of<FGUI::City::FUIStoryImgCom>(page.AddItemFromPool("ui://City/StoryImgCom"));
        picture.imgLoader->SetUrl(CityPictureUrl(content));
        picture.show->Play();
    } else {
        auto& line =
            Of<FGUI::City::FUIStoryTextCom>(page.AddItemFromPool("ui://City/StoryTextCom"));
        line.contentText->SetText(content);
        line.show->Play();
    }
    page.ScrollToEnd(true);
}

void UIStory::ShowContinueText() {
    viewNode->continueText->SetVisible(true);
    // The handler is attached only now, so OnMaskClick cannot cut the story short.
    mask->OnClick().Set(this, &UIStory::OnMaskClick);
}

void UIStory::OnMaskClick() {
    callback();
    // The callback may have closed every window.
    if (NodeGo) {
        RemoveSelf();
    }
}

} // namespace Deepward

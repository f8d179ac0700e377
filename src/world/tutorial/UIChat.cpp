/*
 * Shows one line of dialogue and passes control on when it is done. StartFlowChat starts two
 * repeating timers, one that reveals the text and one that plays the voice. When the text is
 * complete, Reveal stops both and allows Continue, by tap or after a pause, which asks
 * TutorialManager for the next line or ends the room.
 */
#include "world/tutorial/UIChat.h"

#include "core/AudioManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "world/scene/EntityManager.h"
#include "world/tutorial/TutorialManager.h"

namespace Deepward {
namespace {

// The time for a whole line, whatever its length: long lines flow faster.
constexpr float DURATION = 1;
constexpr float VOICE_INTERVAL = 0.1F;
constexpr float PAUSE = 1;
constexpr float LAST_PAUSE = 2;

} // namespace

void UIChat::Awake(Handle<Node> go) {
    FUIChatUI::Awake(go);
    mask->OnClick().Add(this, &UIChat::Continue);
    mask->SetTouchable(false);
    chatCom->continueImg->SetVisible(false);
    // A new line must not cover the menu's question.
    self->SetSiblingIndex(0);
}

void UIChat::StartFlowChat(const std::string& speakerName, const std::string& line) {
    EntityManager::Instance().SetPlayerCanMove(false);
    speaker = "[color=#f5d27a]" + speakerName + "：[/color]\n";
    content = line;
    timer = 0;
    // At least one character is assumed, so an empty line does not divide by zero. A line of 20
    // characters gets 0.05 for each, so 6 are shown when the timer stands at 0.32.
    timePerChar = DURATION / static_cast<float>(std::max(Strings::Length(content), 1));
    chatCom->contentText->SetText(speaker);
    Timers::AddUpdate({this, &UIChat::Reveal});
    Timers::Add(VOICE_INTERVAL, Timers::FOREVER, {this, &UIChat::PlayVoice});
}

void UIChat::Reveal() {
    timer += Time::DELTA;
    if (timer < DURATION) {
        chatCom->contentText->SetText(
            speaker + Strings::Left(content, static_cast<int>(timer / timePerChar)));
        return;
    }
    chatCom->contentText->SetText(speaker + content);
    // Has to come before Timers::After below, as it would otherwise cancel the automatic Continue
    // too.
    Timers::RemoveAllOf(this);
    mask->SetTouchable(true);
    chatCom->continueImg->SetVisible(true);
    // TellStory has already counted this line, so ChatComplete means that it is the last one,
    // which stays longer.
    Timers::After(TutorialManager::Instance().ChatComplete() ? LAST_PAUSE : PAUSE,
                  {this, &UIChat::Continue});
}

void UIChat::PlayVoice() {
    AudioManager::Instance().PlayOnceShotSound(
        RcrsSetting::TutorialAudioPath(RcrsSetting::AUDIO_VELK_CHAT));
}

void UIChat::Continue() {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.ChatComplete()) {
        tutorial.EndVelk();
    } else {
        tutorial.TellStory();
    }
    EntityManager::Instance().SetPlayerCanMove(true);
    RemoveSelf();
}

} // namespace Deepward

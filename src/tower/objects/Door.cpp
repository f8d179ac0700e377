/*
 * Decides whether a touched door opens, then plays it out and removes it. Contact leads to
 * OnCollided, directly or through the confirmation dialog, and `isEvent` selects whether
 * `eventName` is compared with story flags or parsed as a key id. Both paths end in Open, which
 * can also be called from outside.
 */
#include "tower/objects/Door.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Element.h"
#include "services/SimpleFrameAnimation.h"
#include "services/UIManager.h"
#include "tower/BagManager.h"
#include "tower/DialogManager.h"
#include "tower/SoundManager.h"

namespace {

constexpr int NEVER_OPENS = -1;

} // namespace

void Door::Configure(const Element& element) {
    isEvent = element.Bool("isEvent");
    eventName = element.Text("eventName");
}

void Door::OnCollidedEnter() {
    if (!IsSpent()) {
        UIManager::Instance()->Confirm("是否要开门", {this, &Door::OnCollided});
    }
}

void Door::OnCollided() {
    if (IsSpent() || _checked) {
        return;
    }
    isEvent ? TryEvent() : TryKey();
}

void Door::TryEvent() {
    const DialogManager& story = *DialogManager::Instance();
    if (eventName.empty()) {
        Log::Error("没有配置 eventName");
    } else if ((eventName == "DaoZei_TALKED" &&
                story.GetFlowChatBoolariable("NPC_DaoZei_TALKED")) ||
               (eventName == "GetMoil" && story.GetFlowChatBoolariable("GetMoil"))) {
        Open();
    }
}

void Door::TryKey() {
    const std::optional<int> key = Strings::ParseInt(eventName);
    if (!key) {
        Fail("the door {} names no key", Name());
    }
    if (*key == NEVER_OPENS) {
        // Decrease is part of the condition, so reaching Open with a positive id has already spent
        // one key; 0 skips the bag altogether.
        Refuse("这个门打不开，你需要换其他的门");
    } else if (*key == 0 || (*key > 0 && BagManager::Instance()->Decrease(*key, 1))) {
        Open();
    } else if (*key > 0) {
        Refuse("道具不足");
    }
}

void Door::Open() {
    if (IsSpent()) {
        return;
    }
    // The node outlives this call by the length of the animation. Marking it spent first blocks a
    // second opening and keeps the door out of a floor record captured meanwhile.
    MarkSpent();
    SimpleFrameAnimation& animation = *GetComponent<SimpleFrameAnimation>();
    animation.PlayOnce();
    GetNode().DestroyAfter(animation.Duration());
    SoundManager::PlaySound(SoundManager::door);
}

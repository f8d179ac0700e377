#include "ui/UITip.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/SceneUtils.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Loader.h"
#include "platform/ui/UIPackage.h"

#include <algorithm>

namespace Deepward {
namespace {

/// A longer text wraps.
constexpr float MAX_TEXT_WIDTH = 620;
/// The most tips that wait, unless answers alone are more: routine tips never hold the newest back
/// longer than this many cadences.
constexpr std::size_t BACKLOG = 3;

} // namespace

void UITip::Awake(Handle<Node> go) {
    FUITipUI::Awake(go);
    EventManager::Instance().AddEventListener(EventEnum::OnTipRequest, this,
                                              &UITip::WaitToPopupTip);
}

void UITip::WaitToPopupTip(const std::string& info, int itemId, TipKind kind) {
    if (info.empty()) {
        return;
    }
    Enqueue({info, itemId, kind});
    const Action updateTime(this, &UITip::UpdateTime);
    if (!Timers::Exists(updateTime)) {
        Timers::AddUpdate(updateTime);
    }
}

// A large city makes more kinds of goods in a round than tips can show in that time, so a queue
// without end would hold the answer to a click back without end. When it is full, the oldest
// routine tip gives way, the newcomer among them. An answer is never dropped, so only the player's
// own pace, a few presses a second, takes the queue past its bound, and a routine tip that comes
// meanwhile is dropped at once. What stays keeps its order.
void UITip::Enqueue(const TipContent& tip) {
    tipWaitList.push_back(tip);
    if (tipWaitList.size() <= BACKLOG) {
        return;
    }
    const auto oldestRoutine = std::ranges::find(tipWaitList, TipKind::Routine, &TipContent::kind);
    if (oldestRoutine != tipWaitList.end()) {
        tipWaitList.erase(oldestRoutine);
    }
}

void UITip::ClearAllTips() {
    viewNode->centralCom->self->DestroyChildren();
    tipRestTime.clear();
    tipWaitList.clear();
    cooldown = 0;
}

void UITip::UpdateTime() {
    using namespace CommonSetting;
    if (cooldown > 0) {
        cooldown -= Time::DELTA;
    } else if (!tipWaitList.empty()) {
        PopupTip();
    }
    for (LiveTip& tip : tipRestTime) {
        if (tip.restTime < 0) {
            tip.com->Destroy();
        } else {
            tip.restTime -= Time::DELTA;
            Utils::FlyTo(*tip.com, TIP_POPUP_LIFETIME, tip.restTime, TIP_POPUUP_DIRECTION,
                         TIP_POPUP_TRANSPARENCY_DURATION);
        }
    }
    std::erase_if(tipRestTime, [](const LiveTip& tip) { return !tip.com; });
    if (tipRestTime.empty() && tipWaitList.empty()) {
        Timers::Remove({this, &UITip::UpdateTime});
    }
}

void UITip::PopupTip() {
    // Off the queue first, so that a bad item id cannot block the tips behind it.
    const TipContent content = tipWaitList.front();
    tipWaitList.pop_front();
    const bool isItem = content.itemId > 0;
    const std::string icon = isItem ? DB().ItemDB->GetUrlTypeTwo(content.itemId) : "";

    Node& tip = *UIPackage::CreateObject(UIPackageName, isItem ? "ItemTipCom" : "TextTipCom",
                                         viewNode->centralCom->self);
    if (isItem) {
        tip.Get<Loader>("iconLoader").SetUrl(icon);
    }
    auto& infoText = tip.Get<Label>("infoText");
    infoText.SetText(content.info);
    if (infoText.Size().x > MAX_TEXT_WIDTH) {
        infoText.SetWidth(MAX_TEXT_WIDTH);
    }
    tip.SetTouchable(false);
    tip.SetPosition({0, 0});
    tipRestTime.push_back({tip, CommonSetting::TIP_POPUP_LIFETIME});
    cooldown = CommonSetting::TIP_POPUP_INTERVAL;
}

} // namespace Deepward

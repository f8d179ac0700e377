/*
 * Counts a fixed time down on a progress bar and then decides what follows. The plain form calls
 * back and closes when the timer ends. The modified form needs both the end of the timer and a
 * result from SetResult, and whichever comes last leads to the outcome in Conclude.
 */
#include "ui/UITransition.h"

#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "config/PictureUrl.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/RcrsSetting.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"

namespace Deepward {

void UITransition::StartTransition(int destMapId, const Action& onArrival) {
    callback = onArrival;
    timer = CommonSetting::MAP_TRANSITION_DURATION;
    AudioManager::Instance().SetVolumn(0);

    const bool toCity = destMapId <= 0;
    const std::string name = toCity ? "主城" : DB().MapDB->GetName(destMapId);
    viewNode->loadText->SetText("正在前往" + name + "......");
    viewNode->bgLoader->SetUrl(CityPictureUrl(toCity ? RcrsSetting::TRANSITION_CITY_BG_IMG
                                                     : RcrsSetting::TRANSITION_WORLD_BG_IMG));
    if (!toCity) {
        viewNode->titleLoader->SetUrl(DB().MapDB->GetLoadingImgUrl(destMapId));
    }
    // The bar shows the time left, so it starts full and runs down to 0.
    viewNode->transitionProgressBar->SetMax(timer);
    RefreshProgressBar();
    Timers::AddUpdate({this, &UITransition::UpdateTimer});
}

void UITransition::StartModifiedTransition(int destMapId, const Action& successCallback,
                                           const Action& onFailure) {
    modified = true;
    failureCallback = onFailure;
    StartTransition(destMapId, successCallback);
}

void UITransition::SetResult(bool succeeded) {
    if (!modified) {
        return;
    }
    success = succeeded;
    // A result that comes early is only stored; UpdateTimer acts on it when the time is up.
    if (timer <= 0) {
        Conclude();
    }
}

void UITransition::UpdateTimer() {
    timer = std::max(timer - Time::DELTA, 0.0F);
    RefreshProgressBar();
    if (timer <= 0) {
        Timers::Remove({this, &UITransition::UpdateTimer});
        Conclude();
    }
}

void UITransition::RefreshProgressBar() {
    viewNode->transitionProgressBar->SetValue(timer);
}

void UITransition::Conclude() {
    // When the timer ends before a result has come, success is still empty, neither branch runs,
    // and the screen waits for SetResult.
    if (!modified || success == true) {
        callback();
        RemoveSelf();
    } else if (success == false) {
        failureCallback();
    }
}

} // namespace Deepward

/*
 * Shows how many free gems are on offer, over a turning background, and hides itself when there
 * are none. A click checks the login, shows a video and then asks the service for the gems. The
 * reply becomes a tip and raises "OnFreeGEMTaken". The offer itself lives in GlobalData, and
 * Refresh reads it again on each "OnStoreAdFreeGEM".
 */
#include "menu/UIPrincessGEM.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Label.h"
#include "services/AdSDKManager.h"
#include "services/EventManager.h"
#include "services/GlobalData.h"
#include "services/SelfSDK.h"
#include "services/UIManager.h"
#include "tower/widgets/TowerUi.h"

namespace {

/// Degrees a second.
constexpr float rotateSpeed = 15;

} // namespace

void UIPrincessGEM::Awake() {
    bgImage = Get("princessBG");
    Get("princessBtn").OnClick().Add(this, &UIPrincessGEM::OnGetButtonClick);
    // Removed only in OnDestroy, so hiding the node in Refresh leaves the listener registered for
    // a later offer.
    EventManager::Instance().AddEventListener("OnStoreAdFreeGEM", this, &UIPrincessGEM::Refresh);
}

void UIPrincessGEM::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
}

void UIPrincessGEM::Update() {
    // Scaled by the time step: at 15 degrees a second, a full turn takes 24 seconds.
    bgImage->SetRotation(bgImage->Rotation() + rotateSpeed * Time::DELTA);
}

void UIPrincessGEM::Refresh() {
    const GlobalData& global = GlobalData::Instance();
    Log::Info("[UIPrincessGEM] Refresh, status: {}, GEM: {}", global.princessGEMstatus,
              global.princessGEMnum);
    Get<Label>("Text").SetText(
        fmt::format("公主送免费\n<b><color=#FF2F2F>{}</color></b>魔晶", global.princessGEMnum));
    // Both conditions are needed, as an active status with 0 gems offers nothing. Listeners get
    // the same value that decides whether the node is shown.
    const bool offered = global.princessGEMstatus && global.princessGEMnum > 0;
    GetNode().SetActive(offered);
    EventManager::Instance().TriggerEvent("OnPrincessGEM", offered);
}

void UIPrincessGEM::OnGetButtonClick() {
    if (GlobalData::Instance().uid <= 0) {
        UIManager::Instance()->Alert(
            "你当前还未登陆账号，请到主界面登陆后，才可获得魔晶。魔晶可以在商城中买道具和血量");
        return;
    }
    AdSDKManager& videos = AdSDKManager::Instance();
    videos.Show(videos.AD_VIDEO, {this, &UIPrincessGEM::ShowPrincessFreeGEMCallback},
                "princessGEM");
}

void UIPrincessGEM::ShowPrincessFreeGEMCallback(bool /*isRewarded*/) {
    const auto onPaid = [](const std::string& msg) {
        TowerUi::Tip(msg);
        EventManager::Instance().TriggerEvent("OnFreeGEMTaken");
    };
    Runekeep::SelfSDK::Instance().StoreADFreeGEMGet(GlobalData::Instance().princessGEMnum,
                                                    AdSDKManager::Instance().lastOrderId,
                                                    {this, onPaid});
}

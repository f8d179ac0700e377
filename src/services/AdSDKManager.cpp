/*
 * Drives rewarded videos from loading to payout. Each load gathers the best offer among the ad
 * sources, and a finished load may lead to a check for free gems based on what the video earns.
 * Show stores the caller's handler under the placement; the start event records what is playing,
 * and the close event only notes the result and begins the next load. Update later takes up that
 * note, reports the finished video and runs the handler. Errors for the player wait for Update in
 * the same way.
 */
#include "services/AdSDKManager.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/kits/AdNetwork.h"
#include "services/GlobalData.h"
#include "services/LoginStore.h"
#include "services/SelfSDK.h"
#include "services/ServiceSettings.h"
#include "services/StatSDK.h"
#include "services/TimeStamps.h"

#include <utility>

namespace {

constexpr int FIRST_ORDER_NUMBER = 1000;
constexpr int LAST_ORDER_NUMBER = 9999;
constexpr double PRICE_TO_REVENUE = 1000;
constexpr double HUNDREDTHS = 100;

// A record without a currency is taken to be in yuan.
std::string CurrencyOf(const AdRecord& record) {
    return record.currency.empty() ? "CNY" : record.currency;
}

void LogSource(std::string_view event, const AdRecord& record) {
    Log::Info("[AdSDKManager] {}, adsource_id: {}, adsource_price: {}, "
              "adsource_isheaderbidding: {}, publisher_revenue: {}",
              event, record.adsource_id, record.adsource_price, record.adsource_isheaderbidding,
              record.publisher_revenue);
}

} // namespace

AdSDKManager::AdSDKManager() : AD_VIDEO(ServiceSettings::Instance().adVideoId) {}

void AdSDKManager::Init() {
    // A second pass would start the network and register the handlers again.
    if (isInited) {
        return;
    }
    LoginStore::LoadConfig();
    const ServiceSettings& settings = ServiceSettings::Instance();
    AdNetwork& network = AdNetwork::Instance();
    network.Start(settings.adAppId, settings.adAppKey, ServiceSettings::CHANNEL);
    // The handlers are in place before Preload, so the events of the first load already reach
    // them.
    network.onSourceFilled.Add(this, &AdSDKManager::OnAdSourceFilled);
    network.onSourceBiddingFilled.Add(this, &AdSDKManager::OnAdSourceBiddingFilled);
    network.onLoaded.Add(this, &AdSDKManager::OnLoaded);
    network.onLoadFailed.Add(this, &AdSDKManager::OnLoadFailed);
    network.onVideoStarted.Add(this, &AdSDKManager::OnVideoStarted);
    network.onVideoClosed.Add(this, &AdSDKManager::OnVideoClosed);
    Preload();
    isInited = true;
}

void AdSDKManager::Preload() {
    Log::Info("[AdSDKManager] Preload, VIDEO ID: {}", AD_VIDEO);
    LoadVideoAd(AD_VIDEO);
}

void AdSDKManager::LoadVideoAd(const std::string& placementId) {
    Log::Info("[AdSDKManager] onStartLoadVideoAD");
    // Forgets the previous round, or its best fill could be taken for the new video's in OnLoaded.
    lastMaxFill = {};
    WithdrawFreeGems();
    AdNetwork::Instance().Load(placementId);
}

void AdSDKManager::Show(const std::string& placementId, const Callback<bool>& handler,
                        const std::string& from) {
    // Drops a close result still waiting for Update, which would otherwise be matched with the
    // entry that this call writes for the placement.
    callbackAdId.clear();
    callbackIsReward = false;
    if (!AdNetwork::Instance().IsReady(placementId)) {
        ShowTips("广告加载中，请过3秒再试");
        LoadVideoAd(AD_VIDEO);
        return;
    }
    lastOrderId =
        fmt::format("video_{}_{}", Random::Range(FIRST_ORDER_NUMBER, LAST_ORDER_NUMBER + 1),
                    Utils::GetTimeStamp());
    // Has to be stored before the network shows the video, because the start and close events look
    // it up here. Each placement has one entry; it stays after delivery until the next Show
    // replaces it, so the getters keep answering for the last video.
    rewardCallback[placementId] = {handler, lastOrderId, from};
    AdNetwork::Instance().Show(placementId);
}

std::string AdSDKManager::GetRewardFrom(const std::string& placementId) const {
    return rewardCallback.contains(placementId) ? rewardCallback.at(placementId).from : "";
}

std::string AdSDKManager::GetRewardOrderId(const std::string& placementId) const {
    return rewardCallback.contains(placementId) ? rewardCallback.at(placementId).orderId : "";
}

std::string AdSDKManager::GetAdNetworkName(int network_firm_id) {
    static const std::map<int, std::string> NAMES{{1, "Facebook"},
                                                  {2, "Admob"},
                                                  {5, "Applovin"},
                                                  {6, "Mintegral"},
                                                  {8, "腾讯广告（GDT）"},
                                                  {11, "Ironsource"},
                                                  {12, "游戏广告联盟"},
                                                  {13, "Vungle"},
                                                  {15, "穿山甲（CSJ）"},
                                                  {16, "聚量传媒"},
                                                  {22, "百度"},
                                                  {28, "快手"},
                                                  {29, "Sigmob"},
                                                  {39, "Huawei"},
                                                  {46, "GroMore"},
                                                  {49, "米盟"},
                                                  {50, "Pangle"},
                                                  {51, "游可赢（Klevin）"},
                                                  {AdNetwork::FIRM_ID, "本机短片"}};
    const auto found = NAMES.find(network_firm_id);
    // An unlisted network is named by its number: 7 becomes "7".
    return found != NAMES.end() ? found->second : std::to_string(network_firm_id);
}

void AdSDKManager::ShowTips(const std::string& msg) {
    GameFamily::Running().ShowTips(msg);
}

void AdSDKManager::WithdrawFreeGems() {
    // The flag goes down before the event, so that a listener that reads it sees the offer gone.
    GlobalData::Instance().princessGEMstatus = false;
    GameFamily::Running().TriggerEvent("OnStoreAdFreeGEM");
}

void AdSDKManager::OnAdSourceFilled(const AdRecord& record) {
    LogSource("onAdSourceFilledEvent", record);
    const double revenue = record.publisher_revenue > 0 ? record.publisher_revenue
                                                        : record.adsource_price * PRICE_TO_REVENUE;
    // Only a strictly higher revenue replaces the best, so of two equal sources the first one
    // stays, and one that earns nothing is never recorded.
    if (revenue > lastMaxFill.revenue) {
        lastMaxFill = {revenue, CurrencyOf(record), record.network_firm_id};
    }
}

void AdSDKManager::OnAdSourceBiddingFilled(const AdRecord& record) {
    LogSource("onAdSourceBiddingFilledEvent", record);
}

void AdSDKManager::OnLoaded(const std::string& placementId) {
    const AdRecord status = AdNetwork::Instance().Status(placementId);
    Fill fill{status.publisher_revenue, CurrencyOf(status), status.network_firm_id};
    // The fallback applies only when the status names neither a network nor a revenue. If either
    // is present, the status is used as it is, even with the other at zero.
    if (fill.networkFirmId == 0 && fill.revenue <= 0) {
        fill = lastMaxFill;
    }
    const std::string networkName = GetAdNetworkName(fill.networkFirmId);
    Log::Info("[AdSDKManager] onAdLoadEvent, statusJson: {}", status.ToJson());
    LogSource("onAdLoadEvent", status);
    Log::Info("[AdSDKManager] onAdLoadEvent, revenue: {}, currencyType: {}, networkName: {}",
              fill.revenue, fill.currencyType, networkName);
    // Comes before the check below, so that it cannot take back an offer which that check brings.
    WithdrawFreeGems();
    if (GlobalData::Instance().game != GameNameEnum::Deepward) {
        Runekeep::SelfSDK::Instance().StoreADFreeGEMCheck(fill.revenue, fill.currencyType,
                                                          fill.networkFirmId, networkName);
    }
}

void AdSDKManager::OnLoadFailed(const std::string& code, const std::string& message) {
    Log::Info("[AdSDKManager] onRewardedVideoAdLoadFail, code{}, message:{}", code, message);
    // Only this code leads to a message for the player; other failures are just logged. The
    // message is left for Update to show.
    if (Strings::ParseInt(code) == AdNetwork::LOADED_TOO_OFTEN) {
        errorMsg = "广告加载太频繁，请等30秒后再试";
    }
    WithdrawFreeGems();
}

void AdSDKManager::OnVideoStarted(const std::string& placementId, const AdRecord& record) {
    // Kept apart from lastMaxFill because closing the video starts a new load, which clears that
    // one, while DeliverReward still needs these figures afterwards.
    playing_ = {record.publisher_revenue, CurrencyOf(record), record.network_firm_id};
    itemId_ = GetRewardFrom(placementId);
    ServiceClient(GameFamily::Running())
        .ReportAdStart({.order_id = GetRewardOrderId(placementId),
                        .ad_from = itemId_,
                        .network_firm_id = playing_.networkFirmId,
                        .network_name = GetAdNetworkName(playing_.networkFirmId),
                        .revenue = playing_.revenue,
                        .currency_type = playing_.currencyType,
                        .country = record.country,
                        .segment_id = record.segment_id});
}

void AdSDKManager::OnVideoClosed(const std::string& placementId, bool isReward) {
    Log::Info("[AdSDKManager] onAdVideoCloseEvent, isReward: {}", isReward ? "True" : "False");
    WithdrawFreeGems();
    ShowVideoCallback(placementId, isReward);
}

// Leaves the handler to the next Update and starts loading the following video in the meantime. A
// placement that was never shown through Show has no entry and is ignored, without a new load.
void AdSDKManager::ShowVideoCallback(const std::string& placementId, bool isReward) {
    Log::Info("[AdSDKManager] ShowVideoCallback: {}", placementId);
    if (rewardCallback.contains(placementId)) {
        callbackAdId = placementId;
        callbackIsReward = isReward;
        LoadVideoAd(AD_VIDEO);
    }
}

void AdSDKManager::Update() {
    if (!callbackAdId.empty()) {
        DeliverReward();
    }
    if (!errorMsg.empty()) {
        // Emptied as it is read, so each message is shown once.
        ShowTips(std::exchange(errorMsg, ""));
    }
}

void AdSDKManager::DeliverReward() {
    // The entry is copied and the waiting result cleared before the handler runs. The handler may
    // call Show again, which overwrites both; a reference would then change under the running
    // handler, and clearing afterwards could wipe a newer result.
    const RewardCallback reward = rewardCallback.at(std::exchange(callbackAdId, ""));
    const bool isReward = std::exchange(callbackIsReward, false);
    // Both reports go out whether or not the video was watched to its end; only the handler learns
    // the difference.
    ServiceClient(GameFamily::Running()).ReportAdFinish(reward.orderId);
    // The amount is passed in hundredths and cut, not rounded: 0.129 becomes 12, and anything
    // below 0.01 becomes 0.
    StatSDK::Instance().OnPay(reward.orderId, static_cast<int>(playing_.revenue * HUNDREDTHS),
                              playing_.currencyType, GetAdNetworkName(playing_.networkFirmId),
                              itemId_, 1);
    reward.handler(isReward);
}

#pragma once

#include "platform/engine/MonoSingletonTemplate.h"

#include <map>
#include <string>

struct AdRecord;

/// Keeps one rewarded video loaded, shows it for any of the three games, reports it to the game
/// service, and hands the outcome to whoever asked, in the frame after the video closes.
class AdSDKManager : public MonoSingletonTemplate<AdSDKManager> {
public:
    AdSDKManager();

    /// The placement in use; the service's configuration may replace it.
    std::string AD_VIDEO;
    /// The order id of the last video shown.
    std::string lastOrderId;

    /// Later calls do nothing.
    void Init();
    void Preload();
    void LoadVideoAd(const std::string& placementId);

    /// `handler` learns whether the video was watched to its end. It is not called when no video
    /// is ready, which the player is told. `from` labels the offer in reports.
    void Show(const std::string& placementId, const Callback<bool>& handler,
              const std::string& from);

    /// Of the placement's last Show; empty when there was none.
    std::string GetRewardFrom(const std::string& placementId) const;
    std::string GetRewardOrderId(const std::string& placementId) const;
    static std::string GetAdNetworkName(int network_firm_id);

protected:
    void Update() override;

private:
    struct RewardCallback {
        Callback<bool> handler;
        std::string orderId;
        std::string from;
    };

    /// What a video earns, and from whom.
    struct Fill {
        double revenue = 0;
        std::string currencyType;
        int networkFirmId = 0;
    };

    static void ShowTips(const std::string& msg);
    void ShowVideoCallback(const std::string& placementId, bool isReward);
    void DeliverReward();
    static void WithdrawFreeGems();

    void OnAdSourceFilled(const AdRecord& record);
    void OnAdSourceBiddingFilled(const AdRecord& record);
    void OnLoaded(const std::string& placementId);
    void OnLoadFailed(const std::string& code, const std::string& message);
    void OnVideoStarted(const std::string& placementId, const AdRecord& record);
    void OnVideoClosed(const std::string& placementId, bool isReward);

    std::map<std::string, RewardCallback> rewardCallback;
    bool isInited = false;
    /// The close result and the error that the next update hands on; empty when there is none.
    std::string callbackAdId;
    bool callbackIsReward = false;
    std::string errorMsg;
    /// The best since the last load began.
    Fill lastMaxFill;
    /// The video now playing, and its offer's label.
    Fill playing_;
    std::string itemId_;
};

#pragma once

#include "platform/engine/MonoSingletonTemplate.h"
#include "platform/kits/AnalyticsKit.h"

/// The one door to analytics for all three games. Both services behind it write to the log and
/// nowhere else.
class StatSDK : public MonoSingletonTemplate<StatSDK> {
public:
    using Attributes = AnalyticsKit::Properties;

    /// Only makes the instance, whose start hook starts the services.
    void Init() const {}

    void Event(const std::string& eventName, const Attributes& attributes = {}) const;
    void SetProfile(const std::string& profileId, const std::string& openid,
                    const std::string& name, const std::string& platform) const;
    /// `amount` is in hundredths of the currency's unit.
    void OnPay(const std::string& orderId, int amount, const std::string& currencyType,
               const std::string& paymentType, const std::string& itemId, int itemCount) const;
    void OnAchievementUnlock(const std::string& achievementId) const;
    void OnMissionBegin(const std::string& missionName) const;
    void OnMissionCompleted(const std::string& missionName) const;
    void OnMissionFailed(const std::string& missionName, const std::string& cause) const;

protected:
    void Start() override;

private:
    /// Counts payments, achievements and levels by device.
    AnalyticsKit progress_{"progress"};
    /// Keeps the player's profile.
    AnalyticsKit audience_{"audience"};
    std::string deviceId;
};

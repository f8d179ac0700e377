/*
 * Spreads the game's statistics over two trackers and the log. Named events go to both trackers,
 * the player's profile only to audience_, and payments, achievements and completed missions only
 * to progress_. The beginning and the failure of a mission are merely logged.
 */
#include "services/StatSDK.h"

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "services/ServiceSettings.h"

void StatSDK::Start() {
    progress_.Start(ServiceSettings::Instance().analyticsAppId, ServiceSettings::CHANNEL);
    // Kept because the payment, achievement and level records send it as their "account"; Start
    // must therefore run before them.
    deviceId = Device::Id();
    audience_.RegisterSuperProperty("app_channel", ServiceSettings::CHANNEL);
}

void StatSDK::Event(const std::string& eventName, const Attributes& attributes) const {
    progress_.Track(eventName, attributes);
    audience_.Track(eventName, attributes);
    Log::Info("[Stat] Event: {}", eventName);
}

void StatSDK::SetProfile(const std::string& profileId, const std::string& openid,
                         const std::string& name, const std::string& platform) const {
    // Describes the player by uid and openid, whereas the records sent to progress_ go by the
    // device.
    audience_.SetProfile({{"uid", profileId},
                          {"openid", openid},
                          {"name", name},
                          {"platform", platform},
                          {"channel", ServiceSettings::CHANNEL},
                          {"device_id", Device::Id()}});
}

void StatSDK::OnPay(const std::string& orderId, int amount, const std::string& currencyType,
                    const std::string& paymentType, const std::string& itemId,
                    int itemCount) const {
    // Attributes are text, so the numbers are converted: an amount of 600 is sent as "600", in
    // whatever unit the caller counts.
    progress_.Track("payment", {{"account", deviceId},
                                {"order", orderId},
                                {"amount", std::to_string(amount)},
                                {"currency", currencyType},
                                {"type", paymentType},
                                {"item", itemId},
                                {"count", std::to_string(itemCount)}});
    Log::Info("[Stat] OnPay: {0}, currency: {1}, currencyType: {2}, paymentType: {3}, itemId: {4}",
              orderId, amount, currencyType, paymentType, itemId);
}

void StatSDK::OnAchievementUnlock(const std::string& achievementId) const {
    progress_.Track("achievement", {{"account", deviceId}, {"id", achievementId}});
    Log::Info("[Stat] OnAchievementUnlock: {}", achievementId);
}

void StatSDK::OnMissionBegin(const std::string& missionName) const {
    Log::Info("[Stat] OnMissionBegin: {}", missionName);
}

void StatSDK::OnMissionCompleted(const std::string& missionName) const {
    progress_.Track("level", {{"account", deviceId}, {"name", missionName}});
    Log::Info("[Stat] OnMissionCompleted: {}", missionName);
}

// The cause is accepted but neither tracked nor logged.
void StatSDK::OnMissionFailed(const std::string& missionName, const std::string& /*cause*/) const {
    Log::Info("[Stat] OnMissionFailed: {}", missionName);
}

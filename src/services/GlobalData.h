#pragma once

#include "platform/engine/MonoSingletonTemplate.h"
#include "services/GameNameEnum.h"

#include <cstdint>
#include <string>

/// What all three games share for the length of a run: the login, the gem balance, the running
/// game and the server clock.
class GlobalData : public MonoSingletonTemplate<GlobalData> {
public:
    std::string openid;
    /// 0 when logged out.
    int uid = 0;
    std::string sid;
    std::string platform;
    std::string platform_openid;
    std::string platform_unionid;
    std::string loginName;
    std::string roleName;
    std::string loginIcon;
    /// As the service last reported it; no save holds gems.
    int GEM = 0;

    int remainFlyAdTimes = 0;
    int remainMonsterCostAdTimes = 0;
    /// One of GameNameEnum.
    std::string game;
    std::string difficult = "classic";
    std::string curSaveName;

    bool inReview = true;
    bool idCardVerify = false;
    bool idCardVerified = false;
    std::string idCardVerifyPlatform;
    std::string idCard;
    std::string idCardName;

    /// Whether free gems are on offer for a video, and how many.
    bool princessGEMstatus = false;
    int princessGEMnum = 0;

    /// Forgets the account and its gems. The platform, nickname and avatar stay.
    void ClearLogin();

    /// Sets the clock; 0 is ignored.
    void SetServerTimeStamp(std::int64_t ts);
    /// Ignores a text that has not exactly 10 characters; throws when they are no number.
    void SetServerTimeStamp(const std::string& ts);
    /// The running estimate in Unix seconds, halves rounded to even; 0 until the service has
    /// answered once.
    std::int64_t GetServerTimeStamp() const;
    /// The last time that the service itself gave.
    std::int64_t GetServerLastTimeStamp() const;

protected:
    void Update() override;

private:
    /// The last server time plus the time that has really passed since, a pause included. Frame
    /// times would leave out a pause and the frames that a slow machine drops, and adding them up
    /// near 1.7e9 would drift.
    double Estimate() const;

    double last_server_timestamp = 0;
    /// When it came, by the monotonic clock.
    double last_server_moment = 0;
    double timestamp_check_tick = 0;
};

/*
 * Keeps the shared login state and estimates the server's clock between its answers. An accepted
 * server time is stored with the monotonic moment of its arrival, and reads add the time passed
 * since.
 */
#include "services/GlobalData.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "services/InitConfigs.h"

#include <cmath>

namespace {

constexpr int TIME_STAMP_LENGTH = 10;
constexpr double POLL_SECONDS = 1;

} // namespace

void GlobalData::ClearLogin() {
    openid.clear();
    uid = 0;
    sid.clear();
    GEM = 0;
}

void GlobalData::SetServerTimeStamp(std::int64_t ts) {
    if (ts != 0) {
        last_server_timestamp = static_cast<double>(ts);
        last_server_moment = Clock::Monotonic();
    }
}

void GlobalData::SetServerTimeStamp(const std::string& ts) {
    // Ten digits are Unix seconds between 2001 and 2286.
    if (Strings::Length(ts) != TIME_STAMP_LENGTH) {
        return;
    }
    const auto seconds = Strings::ParseLong(ts);
    if (!seconds) {
        Fail("the server time \"{}\" is not a number", ts);
    }
    SetServerTimeStamp(*seconds);
}

std::int64_t GlobalData::GetServerTimeStamp() const {
    return std::llrint(Estimate());
}

std::int64_t GlobalData::GetServerLastTimeStamp() const {
    return std::llrint(last_server_timestamp);
}

double GlobalData::Estimate() const {
    // Without this, the estimate before the first answer would be the bare monotonic reading.
    if (last_server_timestamp == 0) {
        return 0;
    }
    return last_server_timestamp + (Clock::Monotonic() - last_server_moment);
}

void GlobalData::Update() {
    timestamp_check_tick += Time::DELTA;
    // The tick spaces out polls while no answer comes; the estimate holds them back after a fresh
    // one, so a time received 0.4 seconds ago delays the poll. Before the first answer the
    // difference is 0 and no poll starts.
    if (timestamp_check_tick >= POLL_SECONDS &&
        Estimate() - last_server_timestamp >= POLL_SECONDS) {
        timestamp_check_tick = 0;
        Runekeep::InitConfigs::Instance().GetServerTimeStamp();
    }
}

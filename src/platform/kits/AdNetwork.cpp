/*
 * Plays through the life of a rewarded video: Start, then Load, then Show once the placement is
 * ready. Load reports its outcome by events raised through Timers rather than from within the
 * call. A loaded placement is good for one Show, which also resets the limit on loads.
 */
#include "platform/kits/AdNetwork.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/kits/VideoScreen.h"

namespace {

constexpr int NOT_STARTED = 1001;
constexpr std::size_t MAX_LOADS = 10;
constexpr double LIMIT_SECONDS = 30;

} // namespace

std::string AdRecord::ToJson() const {
    return fmt::format(R"({{"adsource_id":"{}","publisher_revenue":{},"network_firm_id":{}}})",
                       adsource_id, publisher_revenue, network_firm_id);
}

void AdNetwork::Start(const std::string& appId, const std::string& appKey,
                      const std::string& channel) {
    Log::Info("[AdNetwork] Start: {}, {}", appId, channel);
    started_ = !appId.empty() && !appKey.empty();
}

void AdNetwork::Load(const std::string& placementId) {
    const double now = Time::Elapsed();
    // Forgets loads that are 30 seconds old or more: one made at 5.0 no longer counts at 35.0.
    // With ten still counted, the next fails, and failed loads are not added to the count.
    std::erase_if(loadTimes_, [now](double time) { return now - time >= LIMIT_SECONDS; });
    if (!started_) {
        FailLater(NOT_STARTED, "the network has not been started");
    } else if (loadTimes_.size() >= MAX_LOADS) {
        FailLater(LOADED_TOO_OFTEN, "loaded too often");
    } else {
        loadTimes_.push_back(now);
        Timers::After(LOAD_SECONDS, {this, [this, placementId] { FinishLoad(placementId); }});
    }
}

void AdNetwork::FailLater(int code, const std::string& message) {
    Timers::CallLater(
        {this, [this, code, message] { onLoadFailed(std::to_string(code), message); }});
}

void AdNetwork::FinishLoad(const std::string& placementId) {
    // Comes before the events, so that Status is filled in for them and a handler of onLoaded can
    // call Show straight away.
    loaded_.insert(placementId);
    onSourceBiddingFilled(Status(placementId));
    onSourceFilled(Status(placementId));
    onLoaded(placementId);
}

bool AdNetwork::IsReady(const std::string& placementId) const {
    // A loaded placement is still not ready while another video is on screen.
    return loaded_.contains(placementId) && !screen_;
}

AdRecord AdNetwork::Status(const std::string& placementId) const {
    return loaded_.contains(placementId)
               ? AdRecord{.adsource_id = "countdown", .network_firm_id = FIRM_ID}
               : AdRecord{};
}

void AdNetwork::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        return;
    }
    // Taken before the erase, after which Status would return an empty record.
    const AdRecord record = Status(placementId);
    loaded_.erase(placementId);
    loadTimes_.clear();
    screen_ = VideoScreen::Play(
        {this, [this, placementId](bool watched) { onVideoClosed(placementId, watched); }});
    onVideoStarted(placementId, record);
}

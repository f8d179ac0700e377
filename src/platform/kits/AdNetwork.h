#pragma once

#include "platform/base/Event.h"
#include "platform/base/SingletonTemplate.h"

#include <deque>
#include <set>
#include <string>

class VideoScreen;

/// What the network says about one video.
struct AdRecord {
    std::string adsource_id;
    double adsource_price = 0;
    int adsource_isheaderbidding = 0;
    double publisher_revenue = 0;
    std::string currency;
    int network_firm_id = 0;
    std::string country;
    int segment_id = 0;

    std::string ToJson() const;
};

/// Stands in for a rewarded-video network. Its one video is a local countdown, which earns
/// nothing and reaches nobody.
class AdNetwork : public SingletonTemplate<AdNetwork> {
public:
    static constexpr int FIRM_ID = 66;
    static constexpr int LOADED_TOO_OFTEN = 2008;
    static constexpr float LOAD_SECONDS = 0.5F;

    Event<AdRecord> onSourceBiddingFilled;
    Event<AdRecord> onSourceFilled;
    /// With the placement id.
    Event<std::string> onLoaded;
    /// With a code and a message.
    Event<std::string, std::string> onLoadFailed;
    Event<std::string, AdRecord> onVideoStarted;
    /// With whether it was watched to its end.
    Event<std::string, bool> onVideoClosed;

    void Start(const std::string& appId, const std::string& appKey, const std::string& channel);
    /// Ends in onLoaded or onLoadFailed. It fails before Start, and when it is asked for too often
    /// without a video being shown.
    void Load(const std::string& placementId);
    bool IsReady(const std::string& placementId) const;
    AdRecord Status(const std::string& placementId) const;
    /// Does nothing unless a video is ready.
    void Show(const std::string& placementId);

private:
    void FailLater(int code, const std::string& message);
    void FinishLoad(const std::string& placementId);

    bool started_ = false;
    std::set<std::string> loaded_;
    /// The game times of the recent loads.
    std::deque<double> loadTimes_;
    Handle<VideoScreen> screen_;
};

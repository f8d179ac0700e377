#pragma once

#include <map>
#include <string>

/// Stands in for an analytics service: what it is told goes to the log and nowhere else.
class AnalyticsKit {
public:
    using Properties = std::map<std::string, std::string>;

    explicit AnalyticsKit(std::string name) : name_(std::move(name)) {}

    void Start(const std::string& appId, const std::string& channel) const;
    /// Adds a property to every later event.
    void RegisterSuperProperty(const std::string& key, const std::string& value);
    void Track(const std::string& event, Properties properties) const;
    /// A profile says who the player is, so only the names of its properties are logged.
    void SetProfile(const Properties& profile) const;

private:
    std::string name_;
    Properties superProperties_;
};

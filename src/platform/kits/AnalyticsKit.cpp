/*
 * Writes analytics to the log: a line for a start, for an event with its properties and for a
 * profile. Super properties are kept by key and join each tracked event.
 */
#include "platform/kits/AnalyticsKit.h"

#include "platform/base/Log.h"

void AnalyticsKit::Start(const std::string& appId, const std::string& channel) const {
    Log::Info("[Analytics {}] start {} {}", name_, appId, channel);
}

void AnalyticsKit::RegisterSuperProperty(const std::string& key, const std::string& value) {
    superProperties_[key] = value;
}

void AnalyticsKit::Track(const std::string& event, Properties properties) const {
    // Inserting keeps existing keys, so the event's own value wins over a super property of the
    // same name.
    properties.insert(superProperties_.begin(), superProperties_.end());
    std::string line = event;
    for (const auto& [key, value] : properties) {
        line += " " + key + "=" + value;
    }
    Log::Info("[Analytics {}] {}", name_, line);
}

void AnalyticsKit::SetProfile(const Properties& profile) const {
    std::string names;
    for (const auto& property : profile) {
        // Names only; the profile's values stay out of the log.
        names += " " + property.first;
    }
    Log::Info("[Analytics {}] profile:{}", name_, names);
}

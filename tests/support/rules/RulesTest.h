#pragma once

#include "core/EventManager.h"
#include "platform/base/Log.h"
#include "support/rules/HeadlessGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace Deepward {

/// A headless game in which any logged error fails the test.
class RulesTest : public testing::Test, protected Log::Recorder, protected HeadlessGame {
protected:
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }
    std::vector<std::string> TakeErrors() { return Take(); }
};

/// Records the firings of one event of the main game's bus.
template <class... Args>
class Heard : public Object {
public:
    explicit Heard(const char* event) {
        EventManager::Instance().AddEventListener(
            event, Callback<Args...>(
                       this, [this](const Args&... args) { firings_.emplace_back(args...); }));
    }

    int Count() const { return static_cast<int>(firings_.size()); }
    /// The first argument of each firing.
    auto Values() const {
        std::vector<std::tuple_element_t<0, std::tuple<Args...>>> values;
        for (const auto& firing : firings_) {
            values.push_back(std::get<0>(firing));
        }
        return values;
    }

private:
    std::vector<std::tuple<Args...>> firings_;
};

} // namespace Deepward

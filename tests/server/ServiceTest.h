#pragma once

#include "server/EmbeddedService.h"
#include "server/Json.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>

using Server::Json;
using Fields = std::map<std::string, std::string>;

/// A real service on loopback under a virtual clock, and a client for it. Small catalogues of the
/// tests' own are merged over the shipped ones, so that a change of prices breaks no test.
class ServiceTest : public testing::Test {
protected:
    static constexpr int TOWER = 1003;
    static constexpr int MAIN = 1007;
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 24 * HOUR;
    /// Monday 4 January 2027, 13:00 in the service's time zone.
    static constexpr std::int64_t START = 1799038800;

    /// The fields by which a client says who it is.
    using Player = Fields;

    ServiceTest();
    ~ServiceTest() override;

    /// Starts the service anew on the same data folder.
    void Restart();
    void Override(const std::string& file, const std::string& json);
    Server::ServiceOptions Options() const;

    /// Adds the common fields and the signature. So that the service takes it, it stamps a form
    /// like one signed before with a later second, unless the form brings its own "_ts".
    Fields Sign(Fields fields, int app = MAIN) const;
    /// Sends the form as it stands; with files, as multipart. A status other than 200 comes back
    /// as the code.
    Json Send(const std::string& path, const Fields& form, const Fields& files = {}) const;
    Json Ask(const Player& player, const std::string& path, Fields fields = {},
             int app = MAIN) const;

    static Player Guest() { return {{"uid", "0"}, {"sid", ""}, {"device_id", "device"}}; }
    static Fields Identity(const std::string& name);
    Player Login(const std::string& name, const std::string& device = "device") const;
    /// Logged in, with 500 gems.
    Player RichPlayer(const std::string& name) const;
    int Gems(const Player& player) const;
    /// Every row of the database, as text.
    std::string Dump() const;

    TempDir data_;
    std::unique_ptr<Server::EmbeddedService> service_;
    std::string url_;
    Server::AppKeys keys_;
    /// Of every request signed, which the service takes once each.
    mutable std::set<std::string> signatures_;
    mutable std::mutex mutex_;
};

testing::AssertionResult Accepted(const Json& reply);
/// With a code, and with a message for the player.
testing::AssertionResult Refused(const Json& reply);

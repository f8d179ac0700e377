/*
 * Runs a real service for each test and plays its client. The constructor fixes the virtual time,
 * writes the test catalogues and starts the service; after that a request goes from Ask through
 * Sign to Send, and the JSON reply comes back to the test. Login turns a reply into the Player
 * fields that later requests carry. Sign keeps the signatures it has handed out in a set under a
 * mutex, so that several threads may ask at once.
 */
#include "ServiceTest.h"

#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "server/Form.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

ServiceTest::ServiceTest() {
    Clock::UseVirtual(START);
    Override("store-tower.json", R"({"list": {"gem": [
        {"id": 1, "price": -1, "gem": 20, "gem_max": 40, "limit": 2},
        {"id": 2, "price": 300}]}})");
    Override("store-main.json", R"({"list": {
        "gem": [{"id": 101, "price": 200, "limit": 0}, {"id": 102, "price": 10, "limit": 1}],
        "iap": [{"id": 111, "price": -1, "gem": 30, "gem_max": 30, "condition": "3600"},
                {"id": 112, "price": -2, "gem": 5, "gem_max": 10, "limit": 3}]}})");
    Override("gift-codes.json", R"({
        "RICHES": {"msg": "gems", "gems": 500},
        "SUPPLIES": {"msg": "items", "gems": 1, "rewards": {"GIFT_ID": 9, "ITEMS": {"30001": 7}}},
        "SHORTLIVED": {"msg": "soon", "gems": 1, "expires": 1799038860}})");
    Override("config.json", R"({"utcOffsetHours": 8, "uploadsPerDay": 5,
                                "freeGems": {"gem": 10, "gem_max": 30, "limit": 2}})");
    // Last, so that the service starts with the overrides already written.
    Restart();
}

ServiceTest::~ServiceTest() {
    Clock::UseReal();
}

void ServiceTest::Restart() {
    // The old service must be gone first: make_unique alone would start the new one while the old
    // still ran on the same data folder.
    service_.reset();
    service_ = std::make_unique<Server::EmbeddedService>(Options());
    // Taken again from the new instance, because Send and Sign work with these copies.
    url_ = service_->Url();
    keys_ = service_->Keys();
}

void ServiceTest::Override(const std::string& file, const std::string& json) {
    Files::Write(data_ / ("service/" + file), json);
}

Server::ServiceOptions ServiceTest::Options() const {
    return {.dataDir = data_.Path(),
            .contentDir = Device::ProgramDir() + "/service",
            .packageDir = Device::ProgramDir() + "/package",
            .seed = 1};
}

Fields ServiceTest::Sign(Fields fields, int app) const {
    fields.insert({{"_appid", std::to_string(app)}, {"packageName", "tests"}});
    const std::string& key = app == MAIN ? keys_.main : keys_.tower;
    const bool isStamped = fields.contains("_ts");
    // Two equal forms signed at START get the stamps 1799038800 and 1799038801, and so different
    // signatures.
    for (auto stamp = static_cast<std::int64_t>(Clock::Now());; ++stamp) {
        fields.try_emplace("_ts", std::to_string(stamp));
        fields["hash"] = Server::Form{fields, {}}.Signature(key);
        const std::lock_guard lock(mutex_);
        // A stamp that came with the form is not moved, so that form returns even if its signature
        // was handed out before.
        if (signatures_.insert(fields["hash"]).second || isStamped) {
            return fields;
        }
        // try_emplace leaves an existing stamp alone, so the next second takes effect only once
        // the old one is removed.
        fields.erase("_ts");
    }
}

Json ServiceTest::Send(const std::string& path, const Fields& form, const Fields& files) const {
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : form) {
        parts.push_back({name, value, "", ""});
    }
    for (const auto& [name, bytes] : files) {
        parts.push_back({name, bytes, "autosave", "application/octet-stream"});
    }
    httplib::Client client(url_);
    client.set_tcp_nodelay(true);
    const httplib::Result result =
        files.empty() ? client.Post(path, httplib::Params(form.begin(), form.end()))
                      : client.Post(path, httplib::Headers(), parts);
    // No reply at all, such as after a refused connection, throws instead of passing for an
    // answer.
    if (!result) {
        throw std::runtime_error(path + ": " + httplib::to_string(result.error()));
    }
    // A status of 404 becomes a reply with code 404 and no msg, which neither Accepted nor Refused
    // lets pass.
    return result->status == 200 ? Json::parse(result->body) : Json{{"code", result->status}};
}

Json ServiceTest::Ask(const Player& player, const std::string& path, Fields fields, int app) const {
    // insert keeps what is already there, so a field given by the test wins over the player's.
    fields.insert(player.begin(), player.end());
    return Send("/api/" + path, Sign(fields, app));
}

Fields ServiceTest::Identity(const std::string& name) {
    return {{"platform", "QQ"}, {"platform_openid", "platform-secret-of-" + name}, {"name", name}};
}

ServiceTest::Player ServiceTest::Login(const std::string& name, const std::string& device) const {
    const Json reply = Ask({{"device_id", device}}, "app/login", Identity(name), TOWER);
    return {{"uid", reply.at("uid").dump()},
            {"sid", reply.at("sid")},
            {"openid", reply.at("openid")},
            {"device_id", device}};
}

ServiceTest::Player ServiceTest::RichPlayer(const std::string& name) const {
    const Player player = Login(name);
    EXPECT_TRUE(Accepted(Ask(player, "store/useCdKey", {{"cdkey", "RICHES"}})));
    return player;
}

int ServiceTest::Gems(const Player& player) const {
    return Ask(player, "app/init").at("userinfo").at("GEM");
}

std::string ServiceTest::Dump() const {
    const SQLite::Database db(data_ / "service/service.db");
    SQLite::Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    std::string dump;
    while (tables.executeStep()) {
        SQLite::Statement rows(db, "SELECT * FROM " + tables.getColumn(0).getString());
        while (rows.executeStep()) {
            // A row holding 1 and x in table t becomes the line "t|1|x".
            dump += "\n" + tables.getColumn(0).getString();
            for (int column = 0; column < rows.getColumnCount(); ++column) {
                dump += "|" + rows.getColumn(column).getString();
            }
        }
    }
    return dump;
}

testing::AssertionResult Accepted(const Json& reply) {
    return testing::AssertionResult(reply.at("code") == 0) << reply.dump();
}

testing::AssertionResult Refused(const Json& reply) {
    return testing::AssertionResult(reply.at("code") != 0 && !reply.value("msg", "").empty())
           << reply.dump();
}

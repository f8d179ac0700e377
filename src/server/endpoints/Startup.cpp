/*
 * Builds what a client needs when it starts: the account's data, the configured settings and the
 * resource versions. Settings may hold bare paths, which are joined to the origin of the call;
 * this is done on a copy, so the stored settings keep their paths. A caller without an account
 * still gets an answer, with empty user data.
 */
#include "server/Endpoints.h"

#include "platform/base/Files.h"

namespace Server::Endpoints {
namespace {

/// Lets the settings name a file of this service by its path alone.
void MakeAbsolute(Json& url, const std::string& origin) {
    if (url.is_string() && url.get<std::string>().starts_with('/')) {
        url = origin + url.get<std::string>();
    }
}

Json ClientConfigs(const Call& call) {
    Json configs = call.content.config.clientConfigs;
    // Tested first because indexing a missing key would insert it as null.
    if (configs.contains("CDN")) {
        MakeAbsolute(configs["CDN"], call.origin);
    }
    if (configs.contains("rec")) {
        for (Json& game : configs["rec"]) {
            MakeAbsolute(game["icon"], call.origin);
        }
    }
    return configs;
}

Json UserInfo(const Call& call) {
    const std::optional<Account> account = call.FindAccount();
    if (!account) {
        return {{"login", false}, {"GEM", 0}, {"name", ""}, {"rolename", ""}};
    }
    auto row =
        call.db.Query("SELECT gems, name, rolename FROM accounts WHERE uid = ?", account->Uid());
    row.Next();
    return {{"login", true}, {"GEM", row.Int(0)}, {"name", row.Text(1)}, {"rolename", row.Text(2)}};
}

} // namespace

Json ResVersion(const Content& content, const ServiceOptions& options, const std::string& origin) {
    Json versions = {{"white", content.config.whiteList}};
    // Read afresh, so that a new package can be published under a running server.
    const std::string manifest = options.packageDir + "/manifest.json";
    // Without a manifest both keys are left out, and the reply carries the white list alone.
    if (Files::Exists(manifest)) {
        versions["DefaultPackage"] = ReadJsonFile(manifest).at("version");
        versions["res_url"] = origin + "/res";
    }
    return {{"versions", versions}};
}

Json Init(const Call& call) {
    return {{"userinfo", UserInfo(call)}, {"configs", ClientConfigs(call)}};
}

} // namespace Server::Endpoints

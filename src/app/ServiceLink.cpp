/*
 * Decides which game service is used and writes its address and keys into the shared
 * ServiceSettings. An empty address starts the embedded service, which supplies both; an http or
 * https address is taken as given, with keys loaded from the folders.
 */
#include "app/ServiceLink.h"

#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "server/EmbeddedService.h"
#include "services/ServiceSettings.h"

namespace {

void Use(std::string url, const Server::AppKeys& keys) {
    // Paths are joined to the address with a slash of their own, as RES_CDN_PATH is, so trailing
    // ones go.
    while (url.ends_with('/')) {
        url.pop_back();
    }
    ServiceSettings& settings = ServiceSettings::Instance();
    settings.url = std::move(url);
    settings.towerAppKey = keys.tower;
    settings.mainAppKey = keys.main;
}

} // namespace

ServiceLink::ServiceLink(std::string url, std::optional<std::uint32_t> seed) {
    const std::string contentDir = Device::ProgramDir() + "/service";
    ServiceSettings::Instance().isShared = !url.empty();
    if (url.empty()) {
        // Without a service, boot shows its failure screen, from which the towers can be played.
        Log::Guard("Service", [&] {
            embedded_ = std::make_unique<Server::EmbeddedService>(
                Server::ServiceOptions{.dataDir = Device::DataDir(),
                                       .contentDir = contentDir,
                                       .packageDir = Device::ProgramDir() + "/package",
                                       .seed = seed});
            // Inside the guard, so a service that fails to start leaves the settings' address and
            // keys untouched.
            Use(embedded_->Url(), embedded_->Keys());
        });
    } else if (url.starts_with("http://") || url.starts_with("https://")) {
        Use(std::move(url), Server::AppKeys::Load(Device::DataDir(), contentDir));
    } else {
        Fail("the service's address must start with http:// or https://, unlike \"{}\"", url);
    }
}

// The embedded service is destroyed after this body, once the connections are cancelled.
ServiceLink::~ServiceLink() {
    // An open connection would keep the embedded service waiting as it stops.
    Http::CancelAll();
}

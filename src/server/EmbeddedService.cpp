#include "server/EmbeddedService.h"

#include "server/HttpServer.h"
#include "server/Service.h"

namespace Server {

EmbeddedService::EmbeddedService(ServiceOptions options)
    : keys_(AppKeys::LoadOrCreate(Service::StateDir(options.dataDir))) {
    options.playerIsOperator = true;
    // The player's full disk or a damaged file must not keep the towers, the menu and the saves
    // from working.
    options.startsWithoutDatabase = true;
    service_ = std::make_unique<Service>(std::move(options), keys_);
    http_ = std::make_unique<HttpServer>(*service_, ListenOptions{});
    url_ = http_->Url();
}

EmbeddedService::~EmbeddedService() = default;

} // namespace Server

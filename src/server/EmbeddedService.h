#pragma once

#include "server/AppKeys.h"
#include "server/ServiceOptions.h"

#include <memory>
#include <string>

namespace Server {

class HttpServer;
class Service;

/// The game service inside the game's own process: it listens on a free loopback port from
/// construction to destruction and keeps its state in the folder "service" of the data folder.
class EmbeddedService {
public:
    /// Throws when the service's content cannot be read; a database that cannot be opened is
    /// tried again with each request.
    explicit EmbeddedService(ServiceOptions options);
    ~EmbeddedService();

    /// "http://127.0.0.1:PORT", with no slash at the end.
    const std::string& Url() const { return url_; }
    const AppKeys& Keys() const { return keys_; }

private:
    AppKeys keys_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<HttpServer> http_;
    std::string url_;
};

} // namespace Server

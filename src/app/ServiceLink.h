#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Server {
class EmbeddedService;
}

/// Points the application at its game service for as long as this object lives: at a shared
/// server when given its address, else at one that it runs itself on the data folder.
class ServiceLink {
public:
    /// `seed` fixes what the embedded service draws by chance. Throws when the address is no
    /// http(s) one, or there are no keys for it.
    ServiceLink(std::string url, std::optional<std::uint32_t> seed);
    ~ServiceLink();

private:
    std::unique_ptr<Server::EmbeddedService> embedded_;
};

#pragma once

#include "server/EmbeddedService.h"
#include "support/TempDir.h"

/// A service with a folder of its own beside the game, as a shared server is: it takes writes
/// whatever the game's data folder does. It listens from construction to destruction.
class SharedService {
public:
    SharedService();

    /// "http://127.0.0.1:PORT", for the game's `serviceUrl`.
    const std::string& Url() const { return service_.Url(); }

private:
    TempDir folder_;
    Server::EmbeddedService service_;
};

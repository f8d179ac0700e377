#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Server {

/// Where a service finds its files, and whom it serves.
struct ServiceOptions {
    std::string dataDir;                    ///< Its folder "service" holds the state.
    std::string contentDir;                 ///< The built service content, "build/service".
    std::string packageDir;                 ///< The resource package to offer, "build/package".
    std::optional<std::uint32_t> seed = {}; ///< Fixes the drawn gem amounts, but no secret.
    bool playerIsOperator = false;          ///< There is nobody to ask for a download code.
    /// A database that cannot be opened for writing, in a folder that takes no writes or for
    /// being damaged, does not keep it from starting. It is tried anew with each request; in a
    /// folder that takes no writes, what only reads is answered from the file as it stands and
    /// what writes with 507, and what needs a damaged one is answered with 503.
    bool startsWithoutDatabase = false;
};

} // namespace Server

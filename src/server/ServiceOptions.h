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
    /// A database that cannot be opened, in a folder that takes no writes or damaged, does not
    /// keep it from starting: what needs it is answered with 507 or 503, trying it anew with each
    /// request, and in a folder that takes no writes what only reads is answered from the file.
    bool startsWithoutDatabase = false;
};

} // namespace Server

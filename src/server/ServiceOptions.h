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
    /// A data folder that cannot be written does not keep it from starting: what needs the
    /// database is then answered with 507 until the folder takes writes again.
    bool startsOnUnwritableFolder = false;
};

} // namespace Server

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// Deepward, from its boot scene until this is destroyed. A host runs its frames.
class Application {
public:
    struct Options {
        std::string dataDir;
        /// Empty for the embedded service.
        std::string serviceUrl;
        std::optional<std::uint32_t> serviceSeed;
    };

    explicit Application(const Options& options);
    ~Application();

    /// Makes every component that content may name known to the templates.
    static void RegisterComponents();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

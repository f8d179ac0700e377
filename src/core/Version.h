#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Deepward {

/// A version of the app or of a save. A missing component is lower than 0, so 1.2 < 1.2.0.
class Version {
public:
    /// Throws unless the text is 2 to 4 numbers joined by dots.
    static Version Parse(std::string_view text);
    /// None unless the text is a version.
    static std::optional<Version> TryParse(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> components_;
};

} // namespace Deepward

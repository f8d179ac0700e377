/*
 * Turns dotted text into the list of numbers by which versions compare.
 */
#include "core/Version.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace Deepward {

Version Version::Parse(std::string_view text) {
    Version version;
    for (const std::string& piece : Strings::Split(text, '.')) {
        // The -1 replaces a piece that is not a number, so the one test below refuses "1.x" as
        // well as a negative component.
        version.components_.push_back(Strings::ParseInt(piece).value_or(-1));
        if (version.components_.back() < 0) {
            Fail("\"{}\" is not a version", text);
        }
    }
    if (version.components_.size() < 2 || version.components_.size() > 4) {
        Fail("the version \"{}\" does not have 2 to 4 numbers", text);
    }
    return version;
}

std::optional<Version> Version::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace Deepward

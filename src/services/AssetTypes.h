#pragma once

#include "platform/base/Color.h"

#include <optional>
#include <string>

/// The bytes of a file of the package, or none.
struct TextAsset {
    std::optional<std::string> bytes;

    static TextAsset Load(const std::string& address);
    explicit operator bool() const { return bytes.has_value(); }
};

/// A sound that is known to exist, or none. Audio plays it by its address.
struct AudioClip {
    std::string address;

    static AudioClip Load(const std::string& address);
    explicit operator bool() const { return !address.empty(); }
};

/// A way to colour a picture, or none. Its ".mat" file holds one colour, such as "#c080ff".
struct Material {
    std::optional<Color> tint;

    static Material Load(const std::string& address);
    explicit operator bool() const { return tint.has_value(); }
};

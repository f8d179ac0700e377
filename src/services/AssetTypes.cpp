/*
 * Fills the three asset types from the package. Text is read from the address as given, while
 * sounds and materials share one lookup that accepts a file only under its own extension.
 */
#include "services/AssetTypes.h"

#include "platform/base/Strings.h"
#include "platform/package/Assets.h"

namespace {

/// The location of an existing file of that kind; empty when there is none.
std::string LocateKind(const std::string& address, std::string_view extension) {
    std::string location = Assets::Locate(address, extension);
    // A file found under another extension gives "" too, so a clip or material made from it tests
    // false.
    return location.ends_with(extension) && Assets::Exists(location) ? location : "";
}

} // namespace

TextAsset TextAsset::Load(const std::string& address) {
    return Assets::Exists(address) ? TextAsset{Assets::Read(address)} : TextAsset{};
}

AudioClip AudioClip::Load(const std::string& address) {
    return {LocateKind(address, ".ogg")};
}

Material Material::Load(const std::string& address) {
    const std::string location = LocateKind(address, ".mat");
    return location.empty() ? Material{}
                            : Material{Color::Parse(Strings::Trim(Assets::Read(location)))};
}

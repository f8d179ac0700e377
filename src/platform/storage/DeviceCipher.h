#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Enciphers secrets with AES-GCM under a key that is made on this device and never leaves it.
namespace DeviceCipher {

/// The enciphered form, in hexadecimal.
std::string Seal(std::string_view secret);
/// None when the text was changed or sealed on another device.
std::optional<std::string> Open(const std::string& sealed);

} // namespace DeviceCipher

#pragma once

#include <string>
#include <string_view>

/// MD5 digests as 32 lower-case hexadecimal digits, under the names the request signing uses.
namespace Utils {

std::string MD5Encrypt(std::string_view strToEncrypt);
std::string MD5EncryptByBytes(std::string_view bytes);

} // namespace Utils

// The main game's code knows them by the same names.
namespace Deepward::Utils {

using ::Utils::MD5Encrypt;
using ::Utils::MD5EncryptByBytes;

} // namespace Deepward::Utils

#pragma once

#include <string>
#include <string_view>

/// MD5 digests as 32 lower-case hexadecimal digits, under the names the request signing uses.
namespace Utils {

std::string MD5Encrypt(std::string_view strToEncrypt);
std::string MD5EncryptByBytes(std::string_view bytes);

} // namespace Utils

#pragma once

#include <string>
#include <string_view>

/// Digests and unguessable values, as lower-case hexadecimal. Safe to use from any thread.
namespace Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

std::string Hex(std::string_view bytes);
/// From the system's secure source, never from the games' seeded one.
std::string RandomBytes(int count);
std::string RandomHex(int byteCount);

} // namespace Digest

/*
 * Wraps OpenSSL's one-shot digests and random source, and throws when either fails. Md5, Sha256
 * and RandomHex all end in Hex, so they return two characters for each byte, while RandomBytes
 * returns them raw.
 */
#include "platform/base/Digest.h"

#include "platform/base/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Digest {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Compute(const EVP_MD* kind, std::string_view bytes) {
    // Room for the longest digest OpenSSL knows; the resize below cuts it to the real length, or
    // Hex would print the unused zeros too.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), &length, kind, nullptr) != 1) {
        Fail("cannot compute a digest");
    }
    digest.resize(length);
    return Hex(digest);
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Compute(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Compute(EVP_sha256(), bytes);
}

std::string Hex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // Unsigned, since a negative char would index outside DIGITS; 0xAF gives "af".
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xF];
    }
    return text;
}

std::string RandomBytes(int count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (RAND_bytes(Bytes(bytes), count) != 1) {
        Fail("the system gives no random bytes");
    }
    return bytes;
}

std::string RandomHex(int byteCount) {
    return Hex(RandomBytes(byteCount));
}

} // namespace Digest

/*
 * Seals short secrets into hexadecimal text and opens them again with a key kept in a file in the
 * data directory. Seal makes that key if there is none, while Open only reads it. Both go through
 * Transform and share one layout of nonce, tag and enciphered text; changing it would make values
 * already stored unreadable.
 */
#include "platform/storage/DeviceCipher.h"

#include "platform/base/Device.h"
#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace DeviceCipher {
namespace {

// AES-256 takes a key of 32 bytes.
constexpr int KEY_SIZE = 32;
// The default nonce length of GCM in OpenSSL, so Transform need not set it.
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

// The values are passed straight to EVP_CipherInit_ex, where 0 deciphers and 1 enciphers.
enum class Direction { Decipher = 0, Encipher = 1 };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string KeyPath() {
    return Device::DataDir() + "/device-key";
}

/// None before anything was sealed on this device, or when the key was damaged.
std::optional<std::string> StoredKey() {
    const std::string path = KeyPath();
    std::string key = Files::Exists(path) ? Files::Read(path) : "";
    // A key of the wrong length counts as none, so the next Seal replaces it, and what was sealed
    // under the old key no longer opens.
    return key.size() == KEY_SIZE ? std::optional(std::move(key)) : std::nullopt;
}

/// Only sealing makes a key: opening with a new one could never succeed, and on a full disk it
/// would fail for want of a place to keep it.
std::string KeyForSealing() {
    if (std::optional<std::string> key = StoredKey()) {
        return std::move(*key);
    }
    std::string key = Digest::RandomBytes(KEY_SIZE);
    // Stored before it is used, so a write that throws leaves no value sealed under a lost key.
    Files::Write(KeyPath(), key);
    return key;
}

/// Transforms `text` in place. Enciphering fills the tag; deciphering checks it.
bool Transform(Direction direction, std::string key, std::string nonce, std::string& tag,
               std::string& text) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const auto exchangeTag = [&](int control) {
        return EVP_CIPHER_CTX_ctrl(context.get(), control, TAG_SIZE, tag.data()) == 1;
    };
    const bool enciphers = direction == Direction::Encipher;
    int length = 0;
    // The order matters: deciphering needs the tag before the final step, which checks it, and
    // enciphering has a tag to fetch only after that step. GCM adds no padding, so the text keeps
    // its length. When this fails, the text may already be changed and must be dropped.
    return EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce),
                             static_cast<int>(direction)) == 1 &&
           EVP_CipherUpdate(context.get(), Bytes(text), &length, Bytes(text),
                            static_cast<int>(text.size())) == 1 &&
           (enciphers || exchangeTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(context.get(), Bytes(text) + length, &length) == 1 &&
           (!enciphers || exchangeTag(EVP_CTRL_GCM_GET_TAG));
}

} // namespace

std::string Seal(std::string_view secret) {
    // Drawn anew for each call, because GCM must not repeat a nonce under the same key.
    const std::string nonce = Digest::RandomBytes(NONCE_SIZE);
    std::string tag(TAG_SIZE, '\0');
    std::string text(secret);
    if (!Transform(Direction::Encipher, KeyForSealing(), nonce, tag, text)) {
        Fail("cannot encipher a protected value");
    }
    // A secret of 5 bytes becomes 12 + 16 + 5 = 33 bytes, or 66 digits.
    return Digest::Hex(nonce + tag + text);
}

std::optional<std::string> Open(const std::string& sealed) {
    std::optional<std::string> key = StoredKey();
    std::string bytes(sealed.size() / 2, '\0');
    // The length is checked before the text is cut up: fewer than 56 digits cannot hold a nonce
    // and a tag. An odd count or a character that is no hexadecimal digit fails in the conversion.
    if (!key || bytes.size() < NONCE_SIZE + TAG_SIZE ||
        OPENSSL_hexstr2buf_ex(Bytes(bytes), bytes.size(), nullptr, sealed.c_str(), '\0') != 1) {
        return std::nullopt;
    }
    std::string tag = bytes.substr(NONCE_SIZE, TAG_SIZE);
    std::string text = bytes.substr(NONCE_SIZE + TAG_SIZE);
    if (!Transform(Direction::Decipher, std::move(*key), bytes.substr(0, NONCE_SIZE), tag, text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace DeviceCipher

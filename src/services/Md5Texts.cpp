/*
 * Both names give the same digest for the same bytes; one forwards to the other.
 */
#include "services/Md5Texts.h"

#include "platform/base/Digest.h"

namespace Utils {

std::string MD5Encrypt(std::string_view strToEncrypt) {
    return MD5EncryptByBytes(strToEncrypt);
}

std::string MD5EncryptByBytes(std::string_view bytes) {
    return Digest::Md5(bytes);
}

} // namespace Utils

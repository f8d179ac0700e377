/*
 * Reads typed, bounded values out of a request's fields and files, and computes the signature
 * those fields must carry. The number readers build on Text, so its length and UTF-8 checks hold
 * for them too, and an unfit value ends in a BadField refusal.
 */
#include "server/Form.h"

#include "platform/base/Digest.h"
#include "platform/base/Strings.h"
#include "server/Refusal.h"

#include <openssl/asn1.h>
#include <openssl/err.h>

namespace Server {
namespace {

/// As strict as JSON, in which the text may be sent back: no overlong forms and no surrogates.
bool IsUtf8(const std::string& text) {
    // Without an output string OpenSSL only validates.
    const int type =
        ASN1_mbstring_copy(nullptr, reinterpret_cast<const unsigned char*>(text.data()),
                           static_cast<int>(text.size()), MBSTRING_UTF8, B_ASN1_UTF8STRING);
    // A failed check leaves an entry in this thread's OpenSSL error queue, where a later TLS call
    // on the thread could take it for its own.
    ERR_clear_error();
    return type >= 0;
}

} // namespace

const std::string& Form::Text(const std::string& name, std::size_t maxBytes) const {
    const auto field = fields.find(name);
    if (field == fields.end() || field->second.empty() || field->second.size() > maxBytes ||
        !IsUtf8(field->second)) {
        throw Refusal::BadField(name);
    }
    return field->second;
}

std::string Form::OptionalText(const std::string& name, std::size_t maxBytes) const {
    const auto field = fields.find(name);
    return field == fields.end() || field->second.empty() ? "" : Text(name, maxBytes);
}

// The range is checked in 64 bits before narrowing: 4294967297 is refused, not cut down to 1.
int Form::Int(const std::string& name, int min, int max) const {
    const std::int64_t value = Long(name);
    if (value < min || value > max) {
        throw Refusal::BadField(name);
    }
    return static_cast<int>(value);
}

std::int64_t Form::Long(const std::string& name) const {
    const std::optional<std::int64_t> value = Strings::ParseLong(Text(name));
    if (!value) {
        throw Refusal::BadField(name);
    }
    return *value;
}

// An empty file passes, unlike an empty text.
const std::string& Form::File(const std::string& name, std::size_t maxBytes) const {
    const auto file = files.find(name);
    if (file == files.end() || file->second.size() > maxBytes) {
        throw Refusal::BadField(name);
    }
    return file->second;
}

std::string Form::Signature(const std::string& appKey) const {
    std::string text = "appkey=" + appKey;
    // Names are sorted as sent and lowercased afterwards: C=3, _ts=5, b=2 gives "&c=3&_ts=5&b=2".
    for (const auto& [name, value] : fields) {
        if (name != "hash") {
            text.append("&").append(Strings::Lower(name)).append("=").append(value);
        }
    }
    return Digest::Md5(text);
}

} // namespace Server

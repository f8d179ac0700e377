/*
 * Collects the fields of a request in a map and turns them into signed parts or a query string.
 * For a post, Prepare merges the common fields into a copy of the form, lays out the parts and
 * builds the signed text with a gap where the stamp belongs; Sign then fills the gap and appends
 * the hash. CreatePostData runs both steps at once. CreateGetData goes its own way: it adds
 * neither common fields nor a signature.
 */
#include "services/ServiceForm.h"

#include "platform/base/Device.h"
#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "services/GlobalData.h"
#include "services/Md5Texts.h"
#include "services/ServiceSettings.h"

namespace {

constexpr const char* SYSTEM_NAME = "Linux";

/// A shared server gets an id derived for its address, which is of no use on another.
std::string IdForService(const std::string& id) {
    // An empty id stays empty, as hashing it with the address would make a missing id look like a
    // real one.
    const ServiceSettings& settings = ServiceSettings::Instance();
    return settings.isShared && !id.empty() ? Digest::Sha256(settings.url + " " + id) : id;
}

/// FNV-1a, 64 bits: a digest that no library or compiler changes, as the stamps kept across
/// starts hold it.
std::uint64_t Fnv1a(std::string_view bytes) {
    constexpr std::uint64_t OFFSET = 0xcbf29ce484222325;
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t digest = OFFSET;
    for (const char byte : bytes) {
        // The cast matters where char is signed: the byte 0xE4 would otherwise widen to
        // 0xFFFFFFFFFFFFFFE4 and flip the upper bits too. The product wraps modulo 2^64, as
        // unsigned arithmetic defines.
        digest = (digest ^ static_cast<unsigned char>(byte)) * PRIME;
    }
    return digest;
}

} // namespace

ServiceForm& ServiceForm::Set(const std::string& key, const std::string& value) {
    fields_[key] = {key, value};
    return *this;
}

ServiceForm& ServiceForm::Set(const std::string& key, int value) {
    return Set(key, std::to_string(value));
}

ServiceForm& ServiceForm::Set(const std::string& key, std::int64_t value) {
    return Set(key, std::to_string(value));
}

ServiceForm& ServiceForm::Set(const std::string& key, double value) {
    return Set(key, Strings::FromDouble(value));
}

ServiceForm& ServiceForm::SetBytes(const std::string& key, const std::string& bytes) {
    fields_[key] = {key, bytes, /*isFile=*/true};
    return *this;
}

ServiceForm& ServiceForm::WithLogin() {
    const GlobalData& data = GlobalData::Instance();
    return Set("uid", data.uid).Set("sid", data.sid).Set("device_id", DeviceId());
}

ServiceForm& ServiceForm::WithOpenId() {
    return Set("openid", GlobalData::Instance().openid);
}

ServiceForm& ServiceForm::WithDevice() {
    return Set("device_id", DeviceId()).Set("device_type", Device::Model());
}

ServiceForm& ServiceForm::WithPlatformIds(const std::string& openId, const std::string& unionId) {
    Set("platform_openid", IdForService(openId));
    return Set("platform_unionid", IdForService(unionId));
}

std::string ServiceForm::DeviceId() {
    return IdForService(Device::Id());
}

std::vector<HttpField> ServiceForm::CommonFields(int appId, std::int64_t stamp) {
    return {{"_appid", std::to_string(appId)},     {"system", SYSTEM_NAME},
            {"version", Device::AppVersion()},     {"packageName", Device::AppIdentifier()},
            {"channel", ServiceSettings::CHANNEL}, {"_ts", std::to_string(stamp)}};
}

ServiceForm::Unstamped ServiceForm::Prepare(int appId, const std::string& appKey) const {
    if (fields_.contains("_ts")) {
        Fail("a form must not carry its own \"_ts\"");
    }
    // Works on a copy, since the upload is extracted and the fields are moved out below, while the
    // form must stay usable for another request.
    std::map<std::string, HttpField> fields = fields_;
    for (const HttpField& common : CommonFields(appId, 0)) {
        // Does not replace a key that is there already, so a "version" set on the form wins over
        // the common one. The stamp of 0 only holds the place until Sign writes the real one.
        fields.emplace(common.name, common);
    }

    Unstamped request;
    // Taking the field out of the map keeps its path from being sent or signed; the file's bytes
    // go instead, as the first part.
    if (const auto upload = fields.extract(UPLOAD_FILE)) {
        request.parts_.push_back(
            {UPLOAD_FILE, Files::Read(upload.mapped().value), /*isFile=*/true});
    }
    // Points to the text being built and moves to the second one at "_ts". With the key K and the
    // application 1007, the first text is "appkey=K&_appid=1007&_ts=" and the second begins
    // "&channel=OpenQQ&packagename=". Only the signed text has its keys in lower case; the parts
    // keep theirs.
    std::string* signedText = &request.textBeforeStamp_;
    *signedText = "appkey=" + appKey;
    for (auto& [key, field] : fields) {
        if (key == "_ts") {
            *signedText += "&_ts=";
            request.stampPart_ = request.parts_.size();
            signedText = &request.textAfterStamp_;
        } else if (!field.isFile) {
            *signedText += "&" + Strings::Lower(key) + "=" + field.value;
        }
        request.parts_.push_back(std::move(field));
    }
    return request;
}

std::vector<HttpField> ServiceForm::CreatePostData(int appId, const std::string& appKey,
                                                   std::int64_t stamp) const {
    return Prepare(appId, appKey).Sign(stamp);
}

std::uint64_t ServiceForm::Unstamped::Likeness() const {
    // Each side apart, so that no text can move from one side of the stamp to the other.
    return Fnv1a(textBeforeStamp_) * 31 + Fnv1a(textAfterStamp_);
}

std::vector<HttpField> ServiceForm::Unstamped::Sign(std::int64_t stamp) && {
    // Refers into parts_, so it must not be used once the hash has been appended, which may move
    // the parts elsewhere.
    std::string& stampText = parts_.at(stampPart_).value;
    stampText = std::to_string(stamp);
    parts_.push_back({"hash", Utils::MD5Encrypt(textBeforeStamp_ + stampText + textAfterStamp_)});
    return std::move(parts_);
}

std::string ServiceForm::CreateGetData(const std::string& url) const {
    std::vector<std::string> pairs;
    for (const auto& [key, field] : fields_) {
        pairs.push_back(key + "=" + field.value);
    }
    // An address that has a query already is continued: the fields b=2 and a=1 turn "list?x=0"
    // into "list?x=0&a=1&b=2".
    return url + (Strings::Contains(url, "?") ? "&" : "?") + Strings::Join(pairs, "&");
}

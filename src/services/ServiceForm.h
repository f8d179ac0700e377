#pragma once

#include "platform/net/Http.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The fields of a request to the game service. They are kept in the byte order of their keys,
/// which is the order in which the service signs them too.
///
///     ServiceForm().WithLogin().Set("store_id", id)
class ServiceForm {
public:
    /// The field whose value is the path of a file to upload.
    static constexpr const char* UPLOAD_FILE = "_uploadFile";

    ServiceForm& Set(const std::string& key, const std::string& value);
    ServiceForm& Set(const std::string& key, int value);
    ServiceForm& Set(const std::string& key, std::int64_t value);
    ServiceForm& Set(const std::string& key, double value);
    /// Bytes travel as a file part and are not signed.
    ServiceForm& SetBytes(const std::string& key, const std::string& bytes);

    /// Adds "uid", "sid" and "device_id".
    ServiceForm& WithLogin();
    /// Adds "openid".
    ServiceForm& WithOpenId();
    /// Adds "device_id" and "device_type".
    ServiceForm& WithDevice();
    /// Adds "platform_openid" and "platform_unionid". They are all that a login takes, so a shared
    /// server gets ids derived for its address, which open no account on another.
    ServiceForm& WithPlatformIds(const std::string& openId, const std::string& unionId);

    /// The device's id as this service knows it.
    static std::string DeviceId();

    /// The parts of a request, all but its stamp and signature, so that the stamp can be chosen by
    /// what the rest of the request says.
    class Unstamped {
    public:
        /// The same for all requests that differ in nothing signed but their stamps, in every run
        /// and version of the game, and seldom for two others.
        std::uint64_t Likeness() const;
        /// The parts, stamped `stamp` (Unix seconds) and signed.
        std::vector<HttpField> Sign(std::int64_t stamp) &&;

    private:
        friend class ServiceForm;

        std::vector<HttpField> parts_;
        std::size_t stampPart_ = 0;
        /// The signed text on either side of the stamp.
        std::string textBeforeStamp_;
        std::string textAfterStamp_;
    };

    /// The upload, then the form with the common fields. Throws when the form holds "_ts" or the
    /// file to upload cannot be read.
    Unstamped Prepare(int appId, const std::string& appKey) const;
    /// The parts of the request: the upload, the form with the common fields stamped `stamp` (Unix
    /// seconds), and the signature. Throws as Prepare.
    std::vector<HttpField> CreatePostData(int appId, const std::string& appKey,
                                          std::int64_t stamp) const;
    /// `url` with the fields as its query, not encoded.
    std::string CreateGetData(const std::string& url) const;

    /// The fields that name the application and the time, in the order of an unsigned request.
    static std::vector<HttpField> CommonFields(int appId, std::int64_t stamp);

private:
    std::map<std::string, HttpField> fields_;
};

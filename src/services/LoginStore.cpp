/*
 * Moves the login between GlobalData and one file, and the ad placement between AdSDKManager and
 * another. TEXT_FIELDS drives saving, loading and rollback alike, so a text field added to that
 * table takes part in all three. ChangeLogin wraps a save in a snapshot, which keeps memory and
 * disk in step when the write fails.
 */
#include "services/LoginStore.h"

#include "platform/base/Digest.h"
#include "platform/storage/SaveFile.h"
#include "services/AdSDKManager.h"
#include "services/GlobalData.h"
#include "services/ServiceSettings.h"

#include <array>

namespace LoginStore {
namespace {

constexpr const char* LOGIN_FILE = "LoginInfo";
constexpr const char* CONFIG_FILE = "Config";
constexpr const char* VIDEO_KEY = "videoId";
constexpr std::size_t ADDRESS_DIGITS = 32;

struct TextField {
    const char* key;
    std::string GlobalData::*member;
    bool isProtected = false;
};

// LoginFields keeps its texts in this order, and the keys are the names in the file: renaming one
// makes the value stored under the old name unreachable.
constexpr std::array TEXT_FIELDS{
    TextField{"openid", &GlobalData::openid},
    TextField{"sid", &GlobalData::sid, true},
    TextField{"platform", &GlobalData::platform},
    // These two name the account to the service, so whoever reads them could log in.
    TextField{"platform_openid", &GlobalData::platform_openid, true},
    TextField{"platform_unionid", &GlobalData::platform_unionid, true},
    TextField{"loginName", &GlobalData::loginName},
    TextField{"loginIcon", &GlobalData::loginIcon},
    TextField{"idCard", &GlobalData::idCard, true},
    TextField{"idCardName", &GlobalData::idCardName, true},
};

/// One for each service, so that none is sent the login or the ID card that another was given.
SaveFile LoginFile() {
    const ServiceSettings& service = ServiceSettings::Instance();
    // The embedded service uses plain "LoginInfo"; a shared one adds a dash and the first 32
    // characters of its address's digest, so another address means another file.
    const std::string suffix =
        service.isShared ? "-" + Digest::Sha256(service.url).substr(0, ADDRESS_DIGITS) : "";
    return SaveFile(LOGIN_FILE + suffix);
}

void TakePlacement(const SaveData& stored) {
    std::string& placement = AdSDKManager::Instance().AD_VIDEO;
    // A file without the key leaves the current placement in force.
    placement = stored.GetOr(VIDEO_KEY, placement);
}

/// What a change of the login may touch.
struct LoginFields {
    int uid = 0;
    int gems = 0;
    std::array<std::string, TEXT_FIELDS.size()> texts;
};

LoginFields CurrentLogin() {
    const GlobalData& data = GlobalData::Instance();
    // Gems are not in the login file, but a change of login may reset them, so they are part of
    // the snapshot.
    LoginFields fields{data.uid, data.GEM, {}};
    for (std::size_t index = 0; index < TEXT_FIELDS.size(); ++index) {
        fields.texts.at(index) = data.*TEXT_FIELDS.at(index).member;
    }
    return fields;
}

void RestoreLogin(const LoginFields& fields) {
    GlobalData& data = GlobalData::Instance();
    data.uid = fields.uid;
    data.GEM = fields.gems;
    for (std::size_t index = 0; index < TEXT_FIELDS.size(); ++index) {
        data.*TEXT_FIELDS.at(index).member = fields.texts.at(index);
    }
}

} // namespace

void SaveLoginInfo() {
    const GlobalData& data = GlobalData::Instance();
    const SaveFile file = LoginFile();
    // Starts from what the file holds, so that keys not set here, such as a placement that
    // LoadLoginInfo would read, survive the write.
    SaveData stored = file.ReadOrSetAside();
    stored.Set("uid", data.uid);
    for (const TextField& field : TEXT_FIELDS) {
        if (field.isProtected) {
            stored.SetProtected(field.key, data.*field.member);
        } else {
            stored.Set(field.key, data.*field.member);
        }
    }
    file.Write(stored);
}

void ChangeLogin(const std::function<void()>& change) {
    // Must be taken before the change runs, as it is the sole copy of the old values.
    const LoginFields before = CurrentLogin();
    change();
    try {
        SaveLoginInfo();
    } catch (...) {
        RestoreLogin(before);
        throw;
    }
}

void LoadLoginInfo() {
    GlobalData& data = GlobalData::Instance();
    const SaveData stored = LoginFile().ReadOrSetAside();
    // With no stored uid, 0 stands for it.
    data.uid = stored.GetOr("uid", 0);
    for (const TextField& field : TEXT_FIELDS) {
        data.*field.member = stored.GetProtected(field.key);
    }
    TakePlacement(stored);
}

void SaveConfig() {
    // Starts empty, unlike SaveLoginInfo: the placement is all that this file keeps.
    SaveData stored;
    stored.Set(VIDEO_KEY, AdSDKManager::Instance().AD_VIDEO);
    SaveFile(CONFIG_FILE).Write(stored);
}

void LoadConfig() {
    TakePlacement(SaveFile(CONFIG_FILE).ReadOrSetAside());
}

} // namespace LoginStore

#include "platform/kits/LocalAccount.h"

#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Timers.h"
#include "platform/kits/KitPrompt.h"
#include "platform/storage/SaveFile.h"

namespace {

constexpr int ID_BYTES = 16;
/// The picture of the sign-in, which every account on the device shows.
constexpr const char* AVATAR = "res/Boot/account";

/// A file that cannot be read counts as empty here; signing in then reports the failure.
SaveData Peek(const std::string& file) {
    try {
        return SaveFile(file).Read();
    } catch (const SaveError&) {
        return {};
    }
}

std::string IdUnder(const std::string& key, SaveData& stored) {
    if (stored.GetProtected(key).empty()) {
        stored.SetProtected(key, Digest::RandomHex(ID_BYTES));
    }
    return stored.GetProtected(key);
}

} // namespace

bool LocalAccount::IsSignedIn() const {
    return Peek(file_).Get("signedIn", false);
}

void LocalAccount::SignIn(const Callback<Outcome>& onDone) const {
    if (IsSignedIn()) {
        Timers::CallLater({Unowned, [*this, onDone] { onDone(Complete(std::nullopt)); }});
        return;
    }
    KitPrompt::Ask({.heading = "登录",
                    .explanation = "取一个昵称即可登录，无需密码。\n账号的凭据只保存在这台设备上。",
                    .prompt = "你的昵称",
                    .suggestion = Peek(file_).Get("nickname", "")},
                   {Unowned, [*this, onDone](const KitPrompt::Answer& nickname) {
                        onDone(nickname ? Complete(nickname) : Outcome{State::Cancel});
                    }});
}

LocalAccount::Outcome LocalAccount::Complete(const std::optional<std::string>& nickname) const {
    try {
        const SaveFile file(file_);
        SaveData stored = file.ReadOrSetAside();
        const Profile profile{IdUnder("openId", stored), IdUnder("unionId", stored),
                              nickname.value_or(stored.Get("nickname", "")), AVATAR};
        stored.Set("nickname", profile.nickname);
        stored.Set("signedIn", true);
        file.Write(stored);
        return {State::Success, profile};
    } catch (const std::runtime_error& error) {
        return {State::Fail, {}, error.what(), Files::IsUnwritable(error)};
    }
}

void LocalAccount::SignOut() const {
    if (IsSignedIn()) {
        SaveWriter writer{SaveFile(file_)};
        writer.Set("signedIn", false);
        writer.Commit();
    }
}

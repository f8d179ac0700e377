#pragma once

#include "platform/base/Callback.h"

#include <optional>
#include <string>

/// What the stand-in logins have in place of an account with a vendor: a nickname that the player
/// chooses and unguessable ids that stay on this device, also after signing out.
class LocalAccount {
public:
    enum class State { Success, Fail, Cancel };

    struct Profile {
        std::string openId;
        std::string unionId;
        std::string nickname;
        /// The address of the account's picture.
        std::string avatar;
    };

    struct Outcome {
        State state = State::Fail;
        Profile profile;
        std::string error;
        /// The failure was the disk's, which would not take the account's file.
        bool unwritable = false;
    };

    /// Each platform has an account of its own.
    explicit LocalAccount(const std::string& platform) : file_("Accounts/" + platform) {}

    bool IsSignedIn() const;
    /// Asks for the nickname unless signed in already. Calls back once, in a later frame.
    void SignIn(const Callback<Outcome>& onDone) const;
    void SignOut() const;

private:
    /// Stores the new nickname, if there is one, and makes the ids on first use.
    Outcome Complete(const std::optional<std::string>& nickname) const;

    std::string file_;
};

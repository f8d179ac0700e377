#pragma once

#include "platform/base/SingletonTemplate.h"
#include "platform/kits/LocalAccount.h"

/// Stands in for a game store's login kit, with a LocalAccount.
class StoreLoginKit : public SingletonTemplate<StoreLoginKit> {
public:
    /// The failure was not the kit's own.
    static constexpr int UNEXPECTED = -1;
    static constexpr int NOT_STARTED = 80001;
    static constexpr int CANCELLED = 80002;

    struct Error {
        int code = UNEXPECTED;
        std::string message;
        /// The disk would not take the account's file.
        bool unwritable = false;
    };

    void Start(const std::string& clientId, const std::string& clientKey,
               const std::string& serverUrl);
    bool HasCurrentUser() const { return account_.IsSignedIn(); }
    /// Calls one of the two, once, in a later frame.
    void Login(const Callback<LocalAccount::Profile>& onProfile,
               const Callback<Error>& onError) const;
    void Logout() const { account_.SignOut(); }

private:
    LocalAccount account_{"Store"};
    bool started_ = false;
};

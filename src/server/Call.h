#pragma once

#include "server/Content.h"
#include "server/Database.h"
#include "server/Form.h"
#include "server/Refusal.h"
#include "server/ServiceOptions.h"

#include <random>

namespace Server {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// The "_appid" of a request.
enum class App { Tower50 = 1002, Tower24 = 1003, Main = 1007 };

/// The player behind a request, whose login has been checked.
class Account {
public:
    Account(Database& database, int uid) : database_(database), uid_(uid) {}

    int Uid() const { return uid_; }
    int Gems() const;
    void Credit(int gems);
    /// Refuses the request when the balance is short.
    void Charge(int gems);

private:
    Database& database_;
    int uid_;
};

/// One request and all that an endpoint may use to answer it.
struct Call {
    const Form& form;
    App app;
    std::int64_t now;   ///< Unix seconds.
    std::string origin; ///< The service's address as the client reaches it.
    Database& db;
    const Content& content;
    const ServiceOptions& options;
    std::mt19937& random;

    /// The account whose "uid" and "sid" the form holds; none when they do not match a login.
    std::optional<Account> FindAccount() const;
    /// Refuses the request without a valid login.
    Account RequireAccount() const;
    /// None for a guest (uid 0); refuses a login that is claimed but not valid.
    std::optional<Account> AccountOrGuest() const;

    std::string DeviceDigest() const;
    /// `now` on the wall clocks of the service's time zone.
    std::int64_t LocalTime() const;
    /// The number of the calendar day, by which daily limits count.
    std::int64_t Day() const { return LocalTime() / SECONDS_PER_DAY; }
};

} // namespace Server

#pragma once

#include "services/GameFamily.h"
#include "services/ServiceForm.h"
#include "services/ServiceReply.h"

#include <exception>

/// What a rewarded video was worth, as it is reported to the service.
struct AdReport {
    std::string order_id;
    std::string ad_from;
    int network_firm_id = 0;
    std::string network_name;
    double revenue = 0;
    std::string currency_type;
    std::string country;
    int segment_id = 0;
};

/// The operations of the game service that the towers and the main game share; base of both
/// `SelfSDK` classes. After a refusal or a failure no callback comes; the player is told of the
/// refusal or the failed request, and of an unreadable reply as the family does. A handler that
/// cannot write the data folder says so, not that the reply was unreadable.
class ServiceClient {
public:
    explicit ServiceClient(const GameFamily& family) : family_(family) {}

    void ReportAdStart(const AdReport& report) const;
    void ReportAdFinish(const std::string& order_id) const;

    /// Calls back with the "list" (null when the reply has none) and the help text.
    void StoreGetList(const Callback<Json, std::string>& callback) const;
    void StoreBuy(int store_id, const Action& callback) const;
    /// Calls back with whether the offer may be taken, and why not.
    void StoreCheck(int store_id, const Callback<bool, std::string>& callback) const;
    void StoreADShow(int store_id, int gem, const Action& callback) const;

protected:
    enum class Refusal { Tip, Alert, Silent };

    struct Operation {
        std::string path;
        ServiceForm form;
        /// The reply is logged as "[<logName>] Finish: ..."; not at all without a name.
        std::string logName;
        /// Whether the loading view covers the wait.
        bool busy = false;
        /// How the "msg" of a refusal is shown.
        Refusal refusal = Refusal::Tip;
        /// Whether a "GEM" in the reply is the new balance.
        bool takesGems = false;
        /// An alert for an empty reply, which is otherwise an error like any unreadable one.
        std::string emptyReplyAlert;
        /// Sent by the game by itself, not at the player's asking: a data folder that cannot be
        /// written is told once for the start (HttpHelper::ReportUnprompted).
        bool unprompted = false;
        /// Runs whenever the success handler will not.
        Action onFailure;
    };

    /// Sends an operation and hands the reply to `onSuccess` when its code is 0.
    void Call(const Operation& operation, std::function<void(const Json&)> onSuccess) const;
    /// Sends a form whose reply is only logged, after `logPrefix`.
    void Report(const std::string& path, const ServiceForm& form,
                const std::string& logPrefix) const;

private:
    /// Whether the reply was a success.
    bool Receive(const Operation& operation, const std::string& text,
                 const std::function<void(const Json&)>& onSuccess) const;
    /// For an error that came out of a reply's handler.
    void ReportHandlerFailure(const Operation& operation, const std::exception& error) const;

    const GameFamily& family_;
};

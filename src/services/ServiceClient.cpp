/*
 * Sends the shared operations as forms and sorts out their replies. Call sends an operation and
 * leaves the reply to Receive, which closes the loading view, logs, shows refusals and takes the
 * gem balance before the operation's own handler runs. Exceptions from any of this go to
 * ReportHandlerFailure, which picks the message. Report is the short way for requests whose reply
 * is only logged.
 */
#include "services/ServiceClient.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/HttpHelper.h"

#include <nlohmann/json.hpp>

void ServiceClient::ReportAdStart(const AdReport& report) const {
    ServiceForm form;
    form.WithLogin().WithOpenId().WithDevice();
    form.Set("order_id", report.order_id).Set("ad_from", report.ad_from);
    form.Set("network_firm_id", report.network_firm_id).Set("network_name", report.network_name);
    form.Set("revenue", report.revenue).Set("currency_type", report.currency_type);
    form.Set("country", report.country).Set("segment_id", report.segment_id);
    Report("/api/ad/start", form, "[ReportAd] Start: ");
}

// Only the device and order_id go along, so the id must be the one given to ReportAdStart for the
// same video.
void ServiceClient::ReportAdFinish(const std::string& order_id) const {
    Report("/api/ad/finish", ServiceForm().WithDevice().Set("order_id", order_id),
           "[ReportAd] Finish: ");
}

void ServiceClient::StoreGetList(const Callback<Json, std::string>& callback) const {
    Call({.path = "/api/store/list", .form = ServiceForm().WithLogin(), .logName = "StoreGetList"},
         [callback](const Json& reply) {
             // Stays null without a "list". One that isn't an object, such as [], becomes an empty
             // object, so the callback gets either null or an object.
             Json list;
             if (reply.contains("list")) {
                 list = reply["list"].is_object() ? reply["list"] : Json::object();
             }
             callback(list, reply.value("help", ""));
         });
}

void ServiceClient::StoreBuy(int store_id, const Action& callback) const {
    Call({.path = "/api/store/buy",
          .form = ServiceForm().WithLogin().Set("store_id", store_id),
          .logName = "StoreBuy",
          .busy = true,
          .refusal = Refusal::Alert,
          .takesGems = true},
         [callback](const Json&) { callback(); });
}

void ServiceClient::StoreCheck(int store_id, const Callback<bool, std::string>& callback) const {
    // Reason is passed on after a success too: a reply may be accepted and still say that the
    // offer can't be shown.
    Call({.path = "/api/store/check", .form = ServiceForm().WithLogin().Set("store_id", store_id)},
         [callback](const Json& reply) {
             callback(reply.value("canShow", false), ServiceReply::Reason(reply));
         });
}

void ServiceClient::StoreADShow(int store_id, int gem, const Action& callback) const {
    // No refusal mode is given, so a refusal shows as a tip, unlike the alert in StoreBuy.
    Call({.path = "/api/store/adShow",
          .form = ServiceForm().WithLogin().Set("store_id", store_id).Set("gem", gem),
          .logName = "StoreADShow",
          .busy = true,
          .takesGems = true},
         [callback](const Json&) { callback(); });
}

void ServiceClient::Call(const Operation& operation,
                         std::function<void(const Json&)> onSuccess) const {
    // Copies the client and the operation, so neither has to outlive the request. The copy still
    // refers to the same GameFamily, which does have to.
    const auto onReply = [client = *this, operation, onSuccess](const std::string& text) {
        try {
            if (client.Receive(operation, text, onSuccess)) {
                return;
            }
        } catch (const std::exception& error) {
            Log::Error("[{}] {}", operation.path, error.what());
            client.ReportHandlerFailure(operation, error);
        }
        // Reached after a refusal, after an empty reply that had its alert, and after any
        // exception, including one thrown by onSuccess itself.
        operation.onFailure();
    };
    const auto onError = [&family = family_, operation](const HttpResponse& response) {
        if (operation.unprompted) {
            HttpHelper::ReportUnprompted(family, operation.path, response);
        } else {
            HttpHelper::ReportFailure(family, operation.path, response);
        }
        operation.onFailure();
    };
    // Sending comes first: when it throws, no loading view is left waiting for a reply.
    HttpHelper::Request(family_, operation.path, MethodType::POST, operation.form,
                        {Unowned, onReply}, {Unowned, onError});
    if (operation.busy) {
        family_.OpenLoading();
    }
}

bool ServiceClient::Receive(const Operation& operation, const std::string& text,
                            const std::function<void(const Json&)>& onSuccess) const {
    // Done first, as everything below may return early or throw and would leave the view open.
    if (operation.busy) {
        family_.CloseLoading();
    }
    if (!operation.logName.empty()) {
        Log::Info("[{}] Finish: {}", operation.logName, text);
    }
    if (text.empty() && !operation.emptyReplyAlert.empty()) {
        family_.Alert(operation.emptyReplyAlert);
        return false;
    }
    // Empty text gets this far when the operation has no alert for it.
    const Json reply = ServiceReply::Parse(text);
    if (ServiceReply::IsRefusal(reply)) {
        if (operation.refusal == Refusal::Tip) {
            family_.ShowTips(ServiceReply::Reason(reply));
        } else if (operation.refusal == Refusal::Alert) {
            family_.Alert(ServiceReply::Reason(reply));
        }
        return false;
    }
    if (operation.takesGems) {
        // A reply without "GEM" keeps the balance: 30 stays 30, while "GEM" 50 makes it 50. A
        // "GEM" of the wrong type throws, and onSuccess isn't run.
        GlobalData::Instance().GEM = reply.value("GEM", GlobalData::Instance().GEM);
    }
    onSuccess(reply);
    return true;
}

void ServiceClient::ReportHandlerFailure(const Operation& operation,
                                         const std::exception& error) const {
    // Any error but a failed write counts as an unreadable reply, whether it came from parsing or
    // from the handler.
    if (!Files::IsUnwritable(error)) {
        family_.ShowUnreadableReply();
    } else if (operation.unprompted) {
        DataFolder::TellUnprompted();
    } else {
        family_.ShowTips(DataFolder::UNWRITABLE);
    }
}

void ServiceClient::Report(const std::string& path, const ServiceForm& form,
                           const std::string& logPrefix) const {
    // No error handler is passed, so the caller isn't told how the report went.
    HttpHelper::Request(
        family_, path, MethodType::POST, form,
        {Unowned, [logPrefix](const std::string& text) { Log::Info("{}{}", logPrefix, text); }});
}

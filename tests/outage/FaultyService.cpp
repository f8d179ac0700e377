/*
 * Acts as a proxy between the game and its service: requests arrive at a loopback server and are
 * either passed on to the real address or answered with the chosen fault. Interpose has to come
 * first, because it records the address to which healthy requests go. Break then sets a fault for
 * one path and Mend clears it, both redirecting the game's settings through Route. The test's
 * thread and the server's threads share the fault, the path and the flag under one mutex.
 */
#include "outage/FaultyService.h"

#include "services/ServiceSettings.h"

#include <fmt/format.h>

namespace {

constexpr const char* DEAD_SERVER = "http://127.0.0.1:1";
constexpr double SHORT_TIMEOUT = 0.1;
// The length announced for a cut reply. The provider gives up without writing a byte, so the
// client waits for 100 and loses the connection instead.
constexpr std::size_t PROMISED_BYTES = 100;

httplib::Result Forward(const std::string& url, const httplib::Request& request) {
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    // For a form upload httplib puts the parts into files and not into body, so they are gathered
    // and sent as a new form.
    if (!request.is_multipart_form_data()) {
        return client.Post(request.path, request.body, request.get_header_value("Content-Type"));
    }
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, part] : request.files) {
        parts.push_back(part);
    }
    return client.Post(request.path, parts);
}

} // namespace

std::string Fault::Name() const {
    // Indexed by the value of Kind, so the order must match the enum. Only the first 80 characters
    // of the body are shown, which keeps huge replies out of the test's trace.
    constexpr const char* KINDS[] = {"stopped", "silent", "cut", "reply"};
    return fmt::format("{} {} {:.80}", KINDS[static_cast<int>(kind)], status, body);
}

FaultyService::FaultyService() {
    server_.Routes().Post(
        ".*", [this](const auto& request, auto& response) { Answer(request, response); });
}

// Wakes a handler that is still keeping silent, so that it can finish before the server is
// destroyed. The server is the last member and so goes first, while the mutex and the condition
// still exist.
FaultyService::~FaultyService() {
    const std::lock_guard lock(mutex_);
    fault_.reset();
    mended_.notify_all();
}

void FaultyService::Interpose() {
    const std::lock_guard lock(mutex_);
    // Must be read before Route puts this server's own address into the settings, or requests
    // would be forwarded back here.
    realUrl_ = ServiceSettings::Instance().url;
    Route();
}

void FaultyService::Break(const std::string& path, const Fault& fault) {
    const std::lock_guard lock(mutex_);
    path_ = path;
    fault_ = fault;
    wasAsked_ = false;
    Route();
}

void FaultyService::Mend() {
    const std::lock_guard lock(mutex_);
    fault_.reset();
    mended_.notify_all();
    Route();
}

bool FaultyService::WasAsked() {
    const std::lock_guard lock(mutex_);
    return wasAsked_;
}

// Call with the mutex held. With no fault set, the default Fault counts as a reply, which gives
// this server's address and the normal timeout. A stopped service is never reached, so WasAsked
// stays false for it.
void FaultyService::Route() {
    const Fault::Kind kind = fault_.value_or(Fault()).kind;
    ServiceSettings& settings = ServiceSettings::Instance();
    settings.url = kind == Fault::Kind::Stopped ? DEAD_SERVER : server_.Url();
    settings.timeout = kind == Fault::Kind::Silent ? SHORT_TIMEOUT : ServiceSettings::TIMEOUT;
}

void FaultyService::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    if (!fault_ || request.path != path_) {
        if (const httplib::Result real = Forward(realUrl_, request)) {
            response.status = real->status;
            response.body = real->body;
            response.set_header("Date", real->get_header_value("Date"));
        }
        return;
    }
    wasAsked_ = true;
    if (fault_->kind == Fault::Kind::Silent) {
        // Waiting releases the mutex, so Mend can get in; the condition is tested again after each
        // wake-up. The request then ends with an empty answer.
        mended_.wait(lock, [this] { return !fault_ || fault_->kind != Fault::Kind::Silent; });
    } else if (fault_->kind == Fault::Kind::Cut) {
        response.set_content_provider(PROMISED_BYTES, "application/json",
                                      [](auto, auto, auto&) { return false; });
    } else {
        response.status = fault_->status;
        response.body = fault_->body;
    }
}

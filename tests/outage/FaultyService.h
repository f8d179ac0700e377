#pragma once

#include "loopback/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <optional>

/// One way in which the game service fails a request.
struct Fault {
    enum class Kind { Stopped, Silent, Cut, Reply };

    Kind kind = Kind::Reply;
    std::string body;
    int status = 200;

    std::string Name() const;
};

/// Stands between the game and its real service, and spoils the answers to one path.
class FaultyService {
public:
    FaultyService();
    ~FaultyService();

    /// Takes the place of the service that the running application has chosen.
    void Interpose();
    void Break(const std::string& path, const Fault& fault);
    void Mend();
    /// Whether a request has come for that path since Break.
    bool WasAsked();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    /// Points the game at this, or at nothing, with the patience that the fault calls for.
    void Route();

    std::mutex mutex_;
    std::condition_variable mended_;
    std::string realUrl_;
    std::string path_;
    std::optional<Fault> fault_;
    bool wasAsked_ = false;
    LoopbackServer server_;
};

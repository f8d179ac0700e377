#pragma once

#include "server/AppKeys.h"
#include "server/Form.h"
#include "server/ServiceOptions.h"

#include <memory>
#include <string>

namespace Server {

/// An answer, ready for HTTP.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

/// The game service without its transport: it checks a request's signature, finds its endpoint and
/// runs that in one transaction. Any thread may call it; requests are served one at a time.
class Service {
public:
    /// Throws when the content cannot be read, or the database cannot be opened for writing unless
    /// the options let it start without.
    Service(ServiceOptions options, AppKeys keys);
    ~Service();

    /// Where the state and the operator's settings lie within a data folder.
    static std::string StateDir(const std::string& dataDir) { return dataDir + "/service"; }
    /// The largest body that a request for `path` may have.
    static std::size_t MaxBodyBytes(const std::string& path);

    /// A new cloud-save download code for an account of the service that lives in `dataDir`,
    /// running or not. Throws when there is no such account.
    static std::string IssueDownloadCode(const std::string& dataDir, int uid);

    /// Answers a form POST. `origin` is the scheme and host by which the client came.
    Reply Answer(const std::string& path, const Form& form, const std::string& origin);

    const ServiceOptions& Options() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Server

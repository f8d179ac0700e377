#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

class Service;

/// Where and how to listen.
struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0;                 ///< 0 takes any free port.
    std::string certificate = {}; ///< A PEM file; with one the server speaks TLS only.
    std::string privateKey = {};
};

/// Puts a service, its resource package ("/res/") and its pictures ("/gameres/") on HTTP, on
/// threads of its own, from construction to destruction.
class HttpServer {
public:
    /// Throws when the address is taken or the certificate cannot be used.
    HttpServer(Service& service, const ListenOptions& options);
    ~HttpServer();

    /// Scheme, host and port, with no slash at the end.
    const std::string& Url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread listener_;
};

} // namespace Server

#pragma once

#include <httplib.h>
#include <thread>

/// A real HTTP server on a free loopback port, whose routes the test supplies.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    httplib::Server& Routes() { return server_; }
    std::string Url(const std::string& path = "") const;

private:
    httplib::Server server_;
    int port_;
    std::thread thread_;
};

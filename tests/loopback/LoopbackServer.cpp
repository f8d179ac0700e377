#include "loopback/LoopbackServer.h"

namespace {

int Bind(httplib::Server& server) {
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    return server.bind_to_any_port("127.0.0.1");
}

} // namespace

LoopbackServer::LoopbackServer()
    : port_(Bind(server_)), thread_([this] { server_.listen_after_bind(); }) {
    while (!server_.is_running()) {
        std::this_thread::yield();
    }
    // The library fills a static set of the methods it knows on the first request that a worker
    // reads, and a later worker looks into it after a plain test of its guard inside the library,
    // which ThreadSanitizer does not see. So a worker that read its first request while the one
    // that filled the set was still busy, as with a slow reply, was taken to race with the
    // filling. A first request answered before the test's lets it see the set filled before any
    // of them, as it sees the order of every message through a socket.
    httplib::Client("127.0.0.1", port_).Get("/");
}

LoopbackServer::~LoopbackServer() {
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

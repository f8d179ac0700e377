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
}

LoopbackServer::~LoopbackServer() {
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

#pragma once

#include <httplib.h>

namespace Server {

/// Runs each connection on a thread, starting threads only as they are needed. A game polls the
/// clock every second and so keeps its connection for good, which would starve a small fixed pool.
class ConnectionThreads : public httplib::TaskQueue {
public:
    /// `onShutdown` runs before the connections are waited for.
    explicit ConnectionThreads(std::function<void()> onShutdown = [] {})
        : onShutdown_(std::move(onShutdown)) {}

    void enqueue(std::function<void()> connection) override;
    void shutdown() override;

private:
    void Work();

    std::function<void()> onShutdown_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::list<std::function<void()>> waiting_;
    std::vector<std::thread> threads_;
    std::size_t idleThreads_ = 0;
    bool stopping_ = false;
};

/// A plain HTTP server whose idle connections sleep in the kernel and end the moment it stops. The
/// library's own wake a hundred times a second and hold up a stop until they time out.
class QuietServer : public httplib::Server {
public:
    QuietServer();
    ~QuietServer() override;

private:
    bool process_and_close_socket(socket_t socket) override;
    bool AwaitRequest(socket_t socket) const;

    int stopped_; ///< An event that becomes readable when the server has stopped accepting.
};

} // namespace Server

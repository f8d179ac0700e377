/*
 * Serves each connection on a thread of its own, reusing idle threads, and waits for the next
 * request in poll. QuietServer gives the library ConnectionThreads as its task queue. At shutdown
 * the queue first signals `stopped_`, which ends the waits in AwaitRequest, and only then joins
 * its threads; the other way round, the join would wait for idle connections to time out.
 */
#include "server/Connections.h"

#include <poll.h>
#include <sys/eventfd.h>

namespace Server {
namespace {

/// Keeps the sockets below the 1024 descriptors that the library's select() can watch.
constexpr std::size_t MAX_THREADS = 800;

} // namespace

void ConnectionThreads::enqueue(std::function<void()> connection) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(connection));
    // A woken thread counts as idle until it holds the lock again, so the whole queue is compared:
    // two waiting connections and one idle thread start another. At MAX_THREADS a connection waits
    // for a thread to come free.
    if (waiting_.size() > idleThreads_ && threads_.size() < MAX_THREADS) {
        threads_.emplace_back(&ConnectionThreads::Work, this);
    }
    wake_.notify_one();
}

void ConnectionThreads::shutdown() {
    onShutdown_();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void ConnectionThreads::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idleThreads_;
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idleThreads_;
        // An empty queue here means a stop; connections queued before it are still served.
        if (waiting_.empty()) {
            return;
        }
        const std::function<void()> connection = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        connection();
        lock.lock();
    }
}

QuietServer::QuietServer() : stopped_(::eventfd(0, EFD_CLOEXEC)) {
    new_task_queue = [this] {
        return new ConnectionThreads([this] { ::eventfd_write(stopped_, 1); });
    };
}

QuietServer::~QuietServer() {
    ::close(stopped_);
}

bool QuietServer::process_and_close_socket(socket_t socket) {
    bool served = true;
    bool closed = false;
    const auto serve = [&](httplib::Stream& stream) {
        return process_request(stream, false, closed, nullptr);
    };
    while (served && !closed && AwaitRequest(socket)) {
        served =
            httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                   write_timeout_sec_, write_timeout_usec_, serve);
    }
    ::shutdown(socket, SHUT_RDWR);
    httplib::detail::close_socket(socket);
    return served;
}

bool QuietServer::AwaitRequest(socket_t socket) const {
    std::array<pollfd, 2> watched = {{{socket, POLLIN, 0}, {stopped_, POLLIN, 0}}};
    const int timeoutMs = static_cast<int>(keep_alive_timeout_sec_) * 1000;
    // Nothing reads the event back, so it stays readable and ends every connection's wait. A
    // timeout (0) or an error (-1) ends the connection too.
    return ::poll(watched.data(), watched.size(), timeoutMs) > 0 && watched[1].revents == 0;
}

} // namespace Server

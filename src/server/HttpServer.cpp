/*
 * Runs an httplib server on a thread of its own and turns its requests into calls of the service.
 * Screen sees a request first and can turn it away before its body is read. A POST body is then
 * parsed into a Form, which Service::Answer turns into the reply, while files come from the two
 * mounted folders. The constructor sets the routes, binds the port and only then starts the
 * thread; the destructor stops the server and joins it. The service is held by reference and must
 * outlive the server.
 */
#include "server/HttpServer.h"

#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "server/Connections.h"
#include "server/Service.h"

#include <fmt/chrono.h>

namespace Server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using Handling = httplib::Server::HandlerResponse;

constexpr std::size_t MAX_PATH_BYTES = 512;
constexpr std::size_t MAX_FORM_PARTS = 64;
constexpr std::size_t REQUESTS_PER_TLS_CONNECTION = 1000;

/// The status with which to turn a request away before its body is read, or 0 to let it in.
int Screen(const Request& request) {
    if (request.path.size() > MAX_PATH_BYTES || request.path.find('\0') != std::string::npos) {
        return 400;
    }
    // The library would build a copy of the file in memory for each range.
    if (request.ranges.size() > 1) {
        return 416;
    }
    // These carry no body to limit, so they go on to the mounted folders.
    if (request.method == "GET" || request.method == "HEAD") {
        return 0;
    }
    if (request.method != "POST") {
        return 405;
    }
    // A chunked or compressed body could grow past any declared length.
    const auto bytes = Strings::ParseLong(request.get_header_value("Content-Length"));
    // The body limit rests on the declared length, so a POST without a readable one gets 411.
    if (!bytes || request.has_header("Transfer-Encoding") ||
        request.has_header("Content-Encoding")) {
        return 411;
    }
    // A negative length becomes a huge size_t in the cast and so gets 413 as well.
    return static_cast<std::size_t>(*bytes) > Service::MaxBodyBytes(request.path) ? 413 : 0;
}

// Sorts the parts into fields and files while they stream in. Returning false from a callback ends
// the read, and the caller answers 400: this happens on a second part of the same name and kind,
// and on the 65th part.
bool ReadMultipart(const ContentReader& read, Form& form) {
    std::string* value = nullptr;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        const bool isFile = !part.filename.empty() || part.name == "_uploadFile";
        const auto [entry, isNew] = (isFile ? form.files : form.fields).try_emplace(part.name);
        // Map nodes do not move, so the pointer stays valid until the next part replaces it.
        value = &entry->second;
        return isNew && form.fields.size() + form.files.size() <= MAX_FORM_PARTS;
    };
    return read(beginPart, [&](const char* data, std::size_t size) {
        if (value) {
            value->append(data, size);
        }
        return value != nullptr;
    });
}

bool ReadUrlEncoded(const ContentReader& read, Form& form) {
    std::string body;
    const bool isWhole = read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return true;
    });
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    form.fields.insert(fields.begin(), fields.end());
    // The parsed parameters are a multimap, and the insert keeps one value for each name.
    // "a=1&a=2" parses to two parameters but leaves one field, so the sizes differ and the request
    // is refused.
    return isWhole && form.fields.size() == fields.size();
}

/// The address by which the client came, so that the URLs in a reply work from where it is.
std::string Origin(const Request& request, const std::string& scheme) {
    constexpr const char* HOST_CHARACTERS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:[]";
    const std::string host = request.get_header_value("Host");
    // A Host with any other character, such as a slash or a space, must not get into the URLs of a
    // reply; the local address of the connection takes its place.
    if (host.empty() || host.find_first_not_of(HOST_CHARACTERS) != std::string::npos) {
        return fmt::format("{}://{}:{}", scheme, request.local_addr, request.local_port);
    }
    return scheme + "://" + host;
}

void Route(httplib::Server& server, Service& service, const std::string& scheme) {
    // Handled ends the request here, so neither a mounted folder nor the POST handler sees it.
    server.set_pre_routing_handler([](const Request& request, Response& response) {
        const int status = Screen(request);
        if (status == 0) {
            return Handling::Unhandled;
        }
        response.status = status;
        return Handling::Handled;
    });
    // One handler takes every POST path, and the service itself answers 404 for those it does not
    // know. The reader form of the handler leaves the body to the code below instead of having the
    // library collect it.
    server.Post(".*", [&service, scheme](const Request& request, Response& response,
                                         const ContentReader& read) {
        Form form;
        if (!(request.is_multipart_form_data() ? ReadMultipart : ReadUrlEncoded)(read, form)) {
            response.status = 400;
            return;
        }
        const Reply reply = service.Answer(request.path, form, Origin(request, scheme));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
    server.set_post_routing_handler([](const Request&, Response& response) {
        // The clock that the service also checks stamps against. Time 0 would read "Thu, 01 Jan
        // 1970 00:00:00 GMT".
        const auto now = static_cast<std::time_t>(Clock::Now());
        response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now)));
        if (response.status >= 400 && !response.has_header("Connection")) {
            // What is left of an unread body would be taken for the next request.
            response.set_header("Connection", "close");
        }
    });
    server.set_mount_point("/res/", service.Options().packageDir);
    server.set_mount_point("/gameres/", service.Options().contentDir + "/gameres");
}

std::unique_ptr<httplib::Server> CreateServer(const ListenOptions& options) {
    if (options.certificate.empty()) {
        return std::make_unique<QuietServer>();
    }
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(),
                                                       options.privateKey.c_str());
    // The library reports a bad certificate or key only through this flag; it does not throw.
    if (!server->is_valid()) {
        throw std::runtime_error("cannot use the certificate " + options.certificate +
                                 " with the key " + options.privateKey);
    }
    // The library takes ownership of the queue.
    server->new_task_queue = [] { return new ConnectionThreads; };
    // A new TLS connection costs a handshake, so one may carry many requests.
    server->set_keep_alive_max_count(REQUESTS_PER_TLS_CONNECTION);
    return server;
}

/// Returns the port.
int Bind(httplib::Server& server, const ListenOptions& options) {
    // Receives the socket that the library creates, for the listen call below. It is shared
    // because the callback stays in the server after this function has returned.
    const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    server.set_tcp_nodelay(true);
    // Not the library's default, SO_REUSEPORT, which lets two servers share a port unnoticed.
    server.set_socket_options([listening](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    const int port = options.port == 0 ? server.bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }
    // The library's backlog of 5 would make some of ten parallel downloads wait a second.
    ::listen(*listening, SOMAXCONN);
    return port;
}

} // namespace

HttpServer::HttpServer(Service& service, const ListenOptions& options)
    : server_(CreateServer(options)) {
    const std::string scheme = options.certificate.empty() ? "http" : "https";
    Route(*server_, service, scheme);
    // Bind returns the real port, so the URL is right for port 0 too. If it throws, no thread has
    // been started that would need joining.
    url_ = fmt::format("{}://{}:{}", scheme, options.host, Bind(*server_, options));
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then stop() would do nothing.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    // This makes listen_after_bind return; without it the join would wait forever.
    server_->stop();
    listener_.join();
}

} // namespace Server

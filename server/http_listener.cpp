#include "server/http_listener.h"

#include <httplib.h>

#include "server/backend.h"

namespace drav::server {
namespace {

constexpr char HOST[] = "127.0.0.1";
constexpr size_t LONGEST_BODY = 256 << 10;
constexpr size_t THREADS = 4;

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

HttpListener::HttpListener(Backend& backend, int port) : _http(std::make_unique<httplib::Server>()) {
    const auto get = [&backend](const httplib::Request& request, httplib::Response& response) {
        Send(backend.Answer({request.method, request.path, request.get_header_value("Authorization")}), response);
    };
    // The body is read here because the library's own limit does not hold for a chunked one.
    const auto send = [&backend](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* bytes, size_t size) {
            return body.append(bytes, size).size() <= LONGEST_BODY;
        };
        if (request.is_multipart_form_data() || !read(append)) {
            return Send(ErrorReply(400, ErrorCode::Invalid, "the body is unreadable or too long"), response);
        }
        Send(backend.Answer({request.method, request.path, request.get_header_value("Authorization"), body}), response);
    };
    // Bounded, because matching a long path against ".*" could exhaust the stack.
    const std::string anyPath = ".{0,200}";
    _http->Get(anyPath, get).Post(anyPath, send).Put(anyPath, send).Delete(anyPath, send);
    _http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            Send(ErrorReply(response.status, ErrorCode::Invalid, "the request is malformed"), response);
    });
    _http->set_payload_max_length(LONGEST_BODY).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    _http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // The library's default would let a second server share the port.
    _http->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? _http->bind_to_any_port(HOST) : _http->bind_to_port(HOST, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    _url = std::string("http://") + HOST + ":" + std::to_string(bound);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // Stopping it does nothing before this.
    while (!_http->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _http->stop();
    _thread.join();
}

}  // namespace drav::server

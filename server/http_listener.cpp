#include "server/http_listener.h"

#include <httplib.h>
#include <poll.h>

#include <chrono>

#include "server/backend.h"

namespace drav::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char HOST[] = "127.0.0.1";
constexpr size_t LONGEST_BODY = 256 << 10;
/// Enough that a few clients which send slowly, or read slowly, leave most of them free for the game.
constexpr size_t THREADS = 16;
/// The library's 5 makes the clients of a quick burst wait seconds for the kernel's retries.
constexpr int BACKLOG = 128;
/// The whole request, headers and body, must arrive within this: a client that sends a byte now and then would
/// otherwise hold a thread for ever. The game's longest request takes milliseconds on this machine.
constexpr auto READING_TIME = std::chrono::seconds(2);
/// The whole reply must be taken within this, which is as long as the game itself waits for one.
constexpr auto WRITING_TIME = std::chrono::seconds(15);

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// A connection whose reads and writes stop at their deadlines, however slowly the bytes trickle.
class DeadlineStream : public httplib::Stream {
public:
    explicit DeadlineStream(int socket)
        : _socket(socket), _readBy(Clock::now() + READING_TIME), _writeBy(Clock::now() + WRITING_TIME) {}

    bool is_readable() const override { return _next < _end || Wait(POLLIN, _readBy); }
    bool is_writable() const override { return Wait(POLLOUT, _writeBy); }

    ssize_t read(char* bytes, size_t size) override {
        if (_next == _end) {
            if (!Wait(POLLIN, _readBy)) return -1;
            const ssize_t received = recv(_socket, _buffer, sizeof _buffer, 0);
            if (received <= 0) return received;
            _next = 0;
            _end = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, _end - _next);
        std::copy_n(_buffer + _next, taken, bytes);
        _next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!Wait(POLLOUT, _writeBy)) return -1;
        return send(_socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = HOST, port = 0; }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = HOST, port = 0; }
    int socket() const override { return _socket; }

private:
    bool Wait(short event, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd polled{_socket, event, 0};
            const int ready = poll(&polled, 1, static_cast<int>(left));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    int _socket;
    Clock::time_point _readBy;
    Clock::time_point _writeBy;
    char _buffer[4096];
    size_t _next = 0;
    size_t _end = 0;
};

}  // namespace

/// Serves one request a connection, within the deadlines above, and never more than the whole reply.
class HttpListener::Server : public httplib::Server {
public:
    void RaiseBacklog() { ::listen(svr_sock_, BACKLOG); }

private:
    bool process_and_close_socket(int socket) override {
        DeadlineStream stream(socket);
        bool closed = false;
        // A list of ranges in one header could ask for the same bytes thousands of times over.
        const bool served =
            process_request(stream, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

HttpListener::HttpListener(Backend& backend, int port) : _http(std::make_unique<Server>()) {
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
    _http->RaiseBacklog();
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

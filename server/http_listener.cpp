#include "server/http_listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <limits>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/serial/json_value.h"
#include "engine/serial/number_text.h"
#include "engine/storage/assets.h"
#include "server/backend.h"
#include "server/request_frame.h"

namespace drav::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr char HOST[] = "127.0.0.1";
/// The threads that answer requests once they have arrived whole; no client's pace holds one while it sends.
constexpr size_t THREADS = 16;
/// The connections that the system keeps waiting until they are taken in. A connection that finds them all taken
/// waits a second or more for the system's retry, so they are many more than the places below: clients that hold every
/// place and come back at once when cut off must be many more than both before a newcomer waits that long.
constexpr int BACKLOG = 1024;
/// Connections held at once, arriving, waiting or being answered. With each arriving one's bytes bounded, this bounds
/// the memory that clients can make the server take. When all are held, the one that has been sending longest without
/// finishing its request makes room for the next.
constexpr size_t MOST_CONNECTIONS = 256;
/// Connections taken in before those held are read again: well under the places, so that one taken in with its request
/// on the way is read before it could be the longest sending.
constexpr int ACCEPTS_A_TURN = 128;
/// The whole request, head and body, must have arrived this long after the connection: a client that sends a byte
/// now and then would otherwise be kept for ever. The game's longest request takes milliseconds on this machine.
constexpr auto READING_TIME = 2s;
/// The whole reply must be taken within this, which is as long as the game itself waits for one.
constexpr auto WRITING_TIME = 15s;
/// After a refusal, what the client still sends is read and dropped for this long, so that closing the connection
/// does not reset it before the client has read why.
constexpr auto DRAINING_TIME = 1s;
/// What is read and dropped after a refusal, at most.
constexpr size_t LONGEST_DRAIN = 1 << 20;
/// Reads of one connection before the others' turn: one, so that a turn over long bodies is quick and those waiting to
/// be taken in are soon.
constexpr int READS_A_TURN = 1;
/// Reads of a connection about to be closed for a newcomer: until nothing more has come, which the limits of a
/// request and of what is drained after a refusal bound.
constexpr int ALL_THAT_HAS_COME = std::numeric_limits<int>::max();
/// Bounded, because matching a long path against a pattern could exhaust the stack.
constexpr size_t LONGEST_PATH = 200;

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// What fits into the connection's buffer now: the texts that the loop sends itself are small.
void SendNow(int socket, std::string_view text) {
    [[maybe_unused]] const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// A request that has arrived whole, and the connection that its reply goes to by its deadline.
class ReplyStream : public httplib::Stream {
public:
    ReplyStream(int socket, std::string request)
        : _socket(socket), _request(std::move(request)), _writeBy(Clock::now() + WRITING_TIME) {}

    bool is_readable() const override { return _next < _request.size(); }
    bool is_writable() const override { return Wait(); }

    ssize_t read(char* bytes, size_t size) override {
        const size_t taken = std::min(size, _request.size() - _next);
        std::copy_n(_request.data() + _next, taken, bytes);
        _next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        for (;;) {
            if (!Wait()) return -1;
            const ssize_t sent = send(_socket, bytes, size, MSG_NOSIGNAL);
            if (sent >= 0 || (errno != EAGAIN && errno != EINTR)) return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = HOST, port = 0; }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = HOST, port = 0; }
    int socket() const override { return _socket; }

private:
    bool Wait() const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(_writeBy - Clock::now()).count();
            if (left <= 0) return false;
            pollfd polled{_socket, POLLOUT, 0};
            const int ready = poll(&polled, 1, static_cast<int>(left));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    int _socket;
    std::string _request;
    size_t _next = 0;
    Clock::time_point _writeBy;
};

/// A request that has arrived whole, on its connection.
struct WholeRequest {
    int socket;
    std::string bytes;
};

/// A connection whose request is still arriving, or whose refusal has been sent.
struct Arrival {
    int socket;
    Clock::time_point deadline;
    RequestFrame frame;
    bool refused = false;
    size_t drained = 0;
};

}  // namespace

/// One thread takes in the connections and reads their requests as the bytes come, within the limits of
/// `RequestFrame` and the deadline above; a request that has arrived whole goes to the threads that answer it.
class HttpListener::Server : public httplib::Server {
public:
    explicit Server(int port);
    ~Server() override;

    int Port() const { return _port; }
    /// Once the routes are in place.
    void Start() {
        _thread = std::thread([this] { Listen(); });
    }

private:
    void Listen();
    /// Reads what has come; false when the connection is done with here.
    bool Read(Arrival& arrival, int reads = READS_A_TURN);
    /// Has a request answered, after those of its account that arrived before it.
    void Dispatch(std::string token, WholeRequest request);
    void AnswerInTurn(const std::string& token);
    void Answer(int socket, std::string request);
    void Accept(std::list<Arrival>& arrivals);
    void Wake() const;

    int _listening = -1;
    int _port = 0;
    int _wake = -1;
    std::atomic<size_t> _held = 0;
    std::atomic<bool> _stopping = false;
    std::mutex _turnsMutex;
    /// By token, the requests of one account in the order that they arrived; the first is being answered.
    std::unordered_map<std::string, std::deque<WholeRequest>> _turns;
    httplib::ThreadPool _answering{THREADS};
    std::thread _thread;
};

HttpListener::Server::Server(int port) {
    _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Only so that a restart need not wait for the last connections to end; a second server still cannot share it.
    const int yes = 1;
    setsockopt(_listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, HOST, &address.sin_addr);
    socklen_t size = sizeof address;
    _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_listening < 0 || _wake < 0 || bind(_listening, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(_listening, BACKLOG) != 0 || getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &size)) {
        if (_listening >= 0) close(_listening);
        if (_wake >= 0) close(_wake);
        _answering.shutdown();
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    _port = ntohs(address.sin_port);
}

HttpListener::Server::~Server() {
    _stopping = true;
    Wake();
    if (_thread.joinable()) _thread.join();
    _answering.shutdown();
    close(_listening);
    close(_wake);
}

void HttpListener::Server::Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
}

void HttpListener::Server::Listen() {
    std::list<Arrival> arrivals;
    std::vector<pollfd> polled;
    while (!_stopping) {
        const auto now = Clock::now();
        std::erase_if(arrivals, [&](const Arrival& arrival) {
            if (now < arrival.deadline) return false;
            if (!arrival.refused) SendNow(arrival.socket, RefusalText({408, "the request did not arrive in time"}));
            Close(arrival.socket);
            --_held;
            return true;
        });

        polled.assign({{_wake, POLLIN, 0}, {_listening, POLLIN, 0}});
        // When every place is taken by a request being answered, the next connections wait in the system's queue.
        if (_held >= MOST_CONNECTIONS && arrivals.empty()) polled[1].fd = -1;
        auto next = Clock::time_point::max();
        for (const Arrival& arrival : arrivals) {
            polled.push_back({arrival.socket, POLLIN, 0});
            next = std::min(next, arrival.deadline);
        }
        const int timeout = arrivals.empty()
                                ? -1
                                : static_cast<int>(std::max<int64_t>(
                                      0, std::chrono::ceil<std::chrono::milliseconds>(next - now).count()));
        if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) break;

        if (polled[0].revents) {
            uint64_t woken;
            [[maybe_unused]] const ssize_t taken = read(_wake, &woken, sizeof woken);
        }
        auto arrival = arrivals.begin();
        for (size_t i = 2; i < polled.size(); ++i) {
            if (polled[i].revents == 0 || Read(*arrival)) {
                ++arrival;
            } else {
                arrival = arrivals.erase(arrival);
            }
        }
        if (polled[1].revents) Accept(arrivals);
    }
    for (const Arrival& arrival : arrivals) Close(arrival.socket);
    _held -= arrivals.size();
}

void HttpListener::Server::Accept(std::list<Arrival>& arrivals) {
    for (int turn = 0; turn < ACCEPTS_A_TURN; ++turn) {
        while (_held >= MOST_CONNECTIONS) {
            if (arrivals.empty()) return;
            // The list is in order of arrival. What has come from the first is read whole before it is judged, as a
            // long request is read a piece a turn: one that is then whole is answered, and only one still sending
            // is closed.
            if (Read(arrivals.front(), ALL_THAT_HAS_COME)) {
                Close(arrivals.front().socket);
                --_held;
            }
            arrivals.pop_front();
        }
        const int socket = accept4(_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) return;
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        arrivals.push_back({socket, Clock::now() + READING_TIME, {}});
        ++_held;
        // A request is often here whole by now, and then never waits for a place.
        if (!Read(arrivals.back())) arrivals.pop_back();
    }
}

bool HttpListener::Server::Read(Arrival& arrival, int reads) {
    char buffer[16 << 10];
    for (int turn = 0; turn < reads; ++turn) {
        const ssize_t received = recv(arrival.socket, buffer, sizeof buffer, 0);
        if (received < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        if (arrival.refused) arrival.drained += static_cast<size_t>(std::max<ssize_t>(received, 0));
        if (received < 0 || (received == 0 && (arrival.refused || arrival.frame.IsEmpty())) ||
            arrival.drained > LONGEST_DRAIN) {
            Close(arrival.socket);
            --_held;
            return false;
        }
        if (arrival.refused) continue;
        // A client that stops sending before the end gets the library's answer to what it sent.
        const auto progress =
            received == 0 ? RequestFrame::Progress::Whole : arrival.frame.Take({buffer, static_cast<size_t>(received)});
        if (progress == RequestFrame::Progress::Refused) {
            SendNow(arrival.socket, RefusalText(arrival.frame.Refused()));
            shutdown(arrival.socket, SHUT_WR);
            arrival.refused = true;
            arrival.deadline = Clock::now() + DRAINING_TIME;
        } else if (progress == RequestFrame::Progress::Whole) {
            std::string token = arrival.frame.Token();
            Dispatch(std::move(token), {arrival.socket, arrival.frame.Release()});
            return false;
        } else if (arrival.frame.AsksToContinue()) {
            SendNow(arrival.socket, "HTTP/1.1 100 Continue\r\n\r\n");
        }
    }
    return true;
}

void HttpListener::Server::Dispatch(std::string token, WholeRequest request) {
    // A signed-in game sends its token with every request, so those that carry one token are one account's.
    if (token.empty()) {
        _answering.enqueue(
            [this, request = std::move(request)]() mutable { Answer(request.socket, std::move(request.bytes)); });
        return;
    }
    const std::scoped_lock lock(_turnsMutex);
    auto& turns = _turns[token];
    turns.push_back(std::move(request));
    if (turns.size() == 1) _answering.enqueue([this, token = std::move(token)] { AnswerInTurn(token); });
}

void HttpListener::Server::AnswerInTurn(const std::string& token) {
    std::unique_lock lock(_turnsMutex);
    WholeRequest request = std::move(_turns.find(token)->second.front());
    lock.unlock();
    Answer(request.socket, std::move(request.bytes));
    lock.lock();
    const auto turns = _turns.find(token);
    turns->second.pop_front();
    if (turns->second.empty()) return void(_turns.erase(turns));
    // The account's next request waits behind what came meanwhile, so that one that never stops asking holds no thread
    // from the others.
    _answering.enqueue([this, token] { AnswerInTurn(token); });
}

void HttpListener::Server::Answer(int socket, std::string request) {
    ReplyStream stream(socket, std::move(request));
    bool closed = false;
    process_request(stream, true, closed, [](httplib::Request& request) {
        // A list of ranges in one header could ask for the same bytes thousands of times over.
        request.ranges.clear();
        // Whatever the client waited for has been said, or its body has come without it.
        request.headers.erase("Expect");
    });
    Close(socket);
    --_held;
    Wake();
}

HttpListener::HttpListener(Backend& backend, int port) : _http(std::make_unique<Server>(port)) {
    const auto get = [&backend](const httplib::Request& request, httplib::Response& response) {
        Send(backend.Answer({request.method, request.path, request.get_header_value("Authorization")}), response);
    };
    // The body is read here, within its limit as it is inflated, rather than by the library, which would keep it whole.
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
    const std::string anyPath = fmt::format(".{{0,{}}}", LONGEST_PATH);
    _http->Get(anyPath, get).Post(anyPath, send).Put(anyPath, send).Delete(anyPath, send);
    // A path that no pattern takes would have its body read whole by the library.
    _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.path.size() <= LONGEST_PATH) return httplib::Server::HandlerResponse::Unhandled;
        Send(ErrorReply(404, ErrorCode::Invalid, "there is nothing at this address"), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    _http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            Send(ErrorReply(response.status, ErrorCode::Invalid, "the request is malformed"), response);
    });
    _http->set_payload_max_length(LONGEST_BODY);
    _url = std::string("http://") + HOST + ":" + std::to_string(_http->Port());
    _http->Start();
}

HttpListener::~HttpListener() = default;

int ConfiguredPort() {
    constexpr char CONFIG[] = "config/GameServerInfo.json";
    try {
        // The game always runs as the product, and so talks to the product's server.
        const std::string address = JsonValue::Parse(Assets::Read(CONFIG)).At("_ProductServer").AsText();
        const size_t colon = address.rfind(':');
        const std::optional<int> port = colon == address.npos ? std::nullopt : ParseInt(address.substr(colon + 1));
        if (port && *port > 0 && *port <= 65535) return *port;
    } catch (const JsonError& error) {
        throw AssetError(std::string(CONFIG) + ": " + error.what());
    }
    throw AssetError(std::string(CONFIG) + ": the server's address names no port");
}

}  // namespace drav::server

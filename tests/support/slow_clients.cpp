#include "support/slow_clients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <string_view>
#include <vector>

namespace drav {
namespace {

/// Headers that would go on for ever.
constexpr std::string_view REQUEST = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";

int Connect(int port, int flags = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | flags, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket >= 0 &&
        (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS)) {
        return socket;
    }
    if (socket >= 0) close(socket);
    return -1;
}

/// Whether the server has answered or closed the connection.
bool IsClosed(int socket) {
    pollfd polled{socket, POLLIN, 0};
    return poll(&polled, 1, 0) != 0;
}

}  // namespace

std::string Exchange(int port, std::string_view bytes) {
    const int socket = Connect(port);
    if (socket < 0) return {};
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t now = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (now <= 0) break;
        sent += static_cast<size_t>(now);
    }
    shutdown(socket, SHUT_WR);
    std::string reply;
    char buffer[16 << 10];
    for (pollfd polled{socket, POLLIN, 0}; poll(&polled, 1, 10'000) > 0;) {
        const ssize_t received = recv(socket, buffer, sizeof buffer, 0);
        if (received <= 0) break;
        reply.append(buffer, static_cast<size_t>(received));
    }
    close(socket);
    return reply;
}

SlowClients::SlowClients(int port, int count, std::chrono::milliseconds period, std::chrono::seconds lifetime)
    : _count(count) {
    _thread = std::thread([=, this] { Dribble(port, period, lifetime); });
    while (!_started) std::this_thread::yield();
}

SlowClients::~SlowClients() {
    Join();
}

void SlowClients::Join() {
    if (_thread.joinable()) _thread.join();
}

void SlowClients::Dribble(int port, std::chrono::milliseconds period, std::chrono::seconds lifetime) {
    const auto end = std::chrono::steady_clock::now() + lifetime;
    std::vector<int> sockets;
    for (int i = 0; i < _count; ++i) {
        const int socket = Connect(port);
        if (socket < 0) continue;
        sockets.push_back(socket);
        send(socket, REQUEST.data(), REQUEST.size(), MSG_NOSIGNAL);
    }
    _open = static_cast<int>(sockets.size());
    _started = true;

    while (!sockets.empty() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(period);
        std::erase_if(sockets, [&](int socket) {
            if (!IsClosed(socket) && send(socket, "a", 1, MSG_NOSIGNAL) == 1) return false;
            close(socket);
            --_open;
            ++_closed;
            return true;
        });
    }
    for (const int socket : sockets) close(socket);
    _open = 0;
}

Crowd::Crowd(int port, int count, std::string opening) : _opening(std::move(opening)) {
    // The system's usual limit on open files leaves too few for a crowd and a server in one process.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &limit);
    _thread = std::thread([=, this] { Hold(port, count); });
}

Crowd::~Crowd() {
    _stopping = true;
    _thread.join();
}

void Crowd::Hold(int port, int count) {
    struct Client {
        int socket = -1;
        size_t sent = 0;
    };
    std::vector<Client> clients(static_cast<size_t>(count));
    std::vector<pollfd> polled(clients.size());
    while (!_stopping) {
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            if (client.socket < 0) client = {Connect(port, SOCK_NONBLOCK), 0};
            const bool sending = client.sent < _opening.size();
            polled[i] = {client.socket, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
        }
        if (poll(polled.data(), polled.size(), 50) < 0) break;
        for (size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            if (polled[i].revents & (POLLIN | POLLERR | POLLHUP)) {
                // Anything from the server, a refusal or a reset, cuts the client off.
                if (client.socket >= 0) close(client.socket);
                client.socket = -1;
                ++_cut;
            } else if (polled[i].revents & POLLOUT) {
                const ssize_t sent = send(client.socket, _opening.data() + client.sent, _opening.size() - client.sent,
                                          MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0) client.sent += static_cast<size_t>(sent);
            }
        }
    }
    for (const Client& client : clients) {
        if (client.socket >= 0) close(client.socket);
    }
}

std::string HalfAHead() {
    return std::string(REQUEST);
}

std::string AChunkedBody(size_t size) {
    std::string request = "POST /item/set_upgrade HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    constexpr size_t CHUNK = 10 << 10;
    for (size_t sent = 0; sent < size; sent += CHUNK) {
        const size_t now = std::min(CHUNK, size - sent);
        request += fmt::format("{:x}\r\n{}\r\n", now, std::string(now, 'a'));
    }
    return request;
}

}  // namespace drav
